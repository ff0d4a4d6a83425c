#include "players/Player.h"

namespace pelmora {
namespace {

/// Does as prompted: a punch wins, and after a parry there is another chance.
void play(Hands& hands, BallType side) {
    while (true) {
        if (spot("Boxing_Action_?_0_*", side)) {
            hands.tap(spot("Boxing_AttackButton_*", side)->at);
        } else if (spot("Boxing_Action_?_1_*", side)) {
            hands.tap(spot("Boxing_DefendButton_*", side)->at);
        } else {
            hands.frame();
        }
    }
}

const PlayerOf player(SceneType::Boxing, play);

}  // namespace
}  // namespace pelmora
