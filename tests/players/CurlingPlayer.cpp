#include "players/Player.h"

namespace pelmora {
namespace {

/// Throws for the middle of the target, and wastes the rival's stones towards the side walls.
void play(Hands& hands, BallType side) {
    while (true) {
        const Seen stone = see("Curling_Ball").back();
        const BallType thrower = stone.picture.starts_with("Curling_Ball_1") ? BallType::Red : BallType::Blue;
        const Vec2 from = seenBy(thrower, stone.at);
        const Vec2 swing = thrower == side ? Vec2{0, 160} : Vec2{stone.tag % 4 < 2 ? 200.0f : -200.0f, 120};
        if (from.y < 200) hands.drag(stone.at, seenBy(thrower, from + swing), thrower == side ? 15 : 40);
        hands.wait(0.5);
    }
}

const PlayerOf player(SceneType::Curling, play);

}  // namespace
}  // namespace pelmora
