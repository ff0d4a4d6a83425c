#include "players/Player.h"

namespace pelmora {
namespace {

/// Throws the rival's mokli at the first germ that comes for it.
void play(Hands& hands, BallType side) {
    const BallType rival = rivalOf(side);
    const Vec2 grip = seenBy(rival, {320, 284});
    while (true) {
        const auto mokli = spot("AvoidBacteria_Lead", rival);
        const auto germ = spot("AvoidBacteria_Enemy", rival);
        if (mokli && germ) {
            hands.drag(grip, grip + (germ->at - mokli->at) / 2, 1);
        } else {
            hands.frame();
        }
    }
}

const PlayerOf player(SceneType::AvoidBacteria, play);

}  // namespace
}  // namespace pelmora
