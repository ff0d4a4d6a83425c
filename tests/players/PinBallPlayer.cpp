#include "players/Player.h"

namespace pelmora {
namespace {

/// One paddle stays in front of the ball, while the rival's keeps to the far side from it.
void play(Hands& hands, BallType side) {
    const auto moveTo = [&](BallType half, float x) { hands.move(numberOf(half), {x, seenBy(half, {0, 100}).y}); };
    for (const BallType half : kSides) {
        hands.down(numberOf(half),
                   {spot("PinBall_Board_" + std::to_string(numberOf(half)) + ".png")->at.x, seenBy(half, {0, 100}).y});
    }
    float refuge = 100;
    while (true) {
        const float x = spot("PinBall_Ball")->at.x;
        if (std::abs(x - refuge) < 180) refuge = screenSize().width - refuge;
        moveTo(side, x);
        moveTo(rivalOf(side), refuge);
        hands.frame();
    }
}

const PlayerOf player(SceneType::PinBall, play);

}  // namespace
}  // namespace pelmora
