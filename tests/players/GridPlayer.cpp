#include <fmt/core.h>

#include "players/Player.h"

namespace pelmora {
namespace {

/// Taps its own mokli in the row that is lit.
void play(Hands& hands, BallType side) {
    while (true) {
        for (const Seen& mokli : see(fmt::format("Mokli_{}_2.png", nameOf(side)), side)) {
            if (mokli.color == kWhite && mokli.opacity == 255) hands.tap(mokli.at);
        }
        hands.wait(0.2);
    }
}

const PlayerOf player(SceneType::Grid, play);

}  // namespace
}  // namespace pelmora
