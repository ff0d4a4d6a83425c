#include <fmt/core.h>

#include "players/Player.h"

namespace pelmora {
namespace {

/// Taps its moklies in order, and leaves the rival's bank to run out.
void play(Hands& hands, BallType side) {
    while (true) {
        for (int number = 1; number <= 4; ++number) {
            hands.wait(0.25);
            if (const auto badge = spot(fmt::format("badge{}_*", number), side)) hands.tap(badge->at);
        }
    }
}

const PlayerOf player(SceneType::Order, play);

}  // namespace
}  // namespace pelmora
