#include "players/Player.h"

namespace pelmora {
namespace {

/// Calls the face, and hopes.
void play(Hands& hands, BallType side) {
    hands.wait(0.5);
    if (const auto button = spot("guess_coin_face_btn.png", side)) hands.tap(button->at);
}

const PlayerOf player(SceneType::GuessCoin, play);

}  // namespace
}  // namespace pelmora
