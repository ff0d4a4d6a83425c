#include "players/Player.h"

namespace pelmora {
namespace {

/// Keeps one mokli about the middle of the screen, and leaves the other to fall.
void play(Hands& hands, BallType side) {
    const std::string mokli = "character_" + std::string(lowerNameOf(side)) + ".png";
    hands.tap(seenBy(side, {320, 300}));
    while (true) {
        hands.frame();
        const auto seen = spot(mokli);
        if (seen && seenBy(side, seen->at).y < 450) hands.tap(seenBy(side, {320, 300}));
    }
}

const PlayerOf player(SceneType::Flappy, play);

}  // namespace
}  // namespace pelmora
