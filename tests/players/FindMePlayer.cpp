#include "players/Player.h"

namespace pelmora {
namespace {

/// Drags whatever lies on the small mokli to the far side, until that is the small mokli itself.
void play(Hands& hands, BallType side) {
    while (true) {
        hands.wait(0.4);
        const Vec2 target = spot("FindMeMokli", side)->at;  // the one at the bottom of the heap
        hands.drag(target, target + Vec2{target.x < screenCentre().x ? 300.0f : -300.0f, 0}, 20);
    }
}

const PlayerOf player(SceneType::FindMe, play);

}  // namespace
}  // namespace pelmora
