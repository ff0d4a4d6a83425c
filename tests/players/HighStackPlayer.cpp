#include "players/Player.h"

namespace pelmora {
namespace {

/// Taps whenever the bottle passes over the top of the stack.
void play(Hands& hands, BallType side) {
    while (true) {
        const auto bottle = spot("HighStack_Bottle_*", side);
        const auto stack = see("HighStack_Board", side);
        if (bottle && !stack.empty() && std::abs(bottle->at.x - stack.back().at.x) < 10) {
            hands.tap(seenBy(side, {320, 300}));
        } else {
            hands.frame();
        }
    }
}

const PlayerOf player(SceneType::HighStack, play);

}  // namespace
}  // namespace pelmora
