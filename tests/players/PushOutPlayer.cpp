#include "players/Player.h"

namespace pelmora {
namespace {

/// Taps six times a second.
void play(Hands& hands, BallType side) {
    while (true) {
        hands.tap(seenBy(side, {320, 300}));
        hands.frames(9);
    }
}

const PlayerOf player(SceneType::PushOut, play);

}  // namespace
}  // namespace pelmora
