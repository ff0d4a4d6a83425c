#include "players/Player.h"

namespace pelmora {
namespace {

/// Holds one mokli after another until it is past saving.
void play(Hands& hands, BallType side) {
    while (true) {
        const auto mokli = spot("Mokli_*", side);
        hands.down(1, mokli->at);
        hands.wait(1.5 * mokli->size.width / 112);
        hands.frame();
        hands.up(1);
    }
}

const PlayerOf player(SceneType::TouchShrink, play);

}  // namespace
}  // namespace pelmora
