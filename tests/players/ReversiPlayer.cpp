#include "players/Player.h"

namespace pelmora {
namespace {

/// Turns the rival's moklies one by one.
void play(Hands& hands, BallType side) {
    while (true) {
        hands.wait(0.3);
        if (const auto cell = spot(isRed(side) ? "Mokli_Blue_2.png" : "Mokli_Red_2.png")) hands.tap(cell->at);
    }
}

const PlayerOf player(SceneType::Reversi, play);

}  // namespace
}  // namespace pelmora
