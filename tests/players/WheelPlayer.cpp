#include <algorithm>

#include "players/Player.h"

namespace pelmora {
namespace {

/// Steers the hole to the bottom of the wheel and keeps it there, with a short stroke along the top in every frame.
void play(Hands& hands, BallType side) {
    const auto degreesToGo = [side] {
        const float way = std::remainder(180 + facing(side) - spot("round.png", side)->angle, 360.0f);
        return way < -150 ? way + 360 : way;  // at the top, where both ways are as long, always the same one
    };
    const Vec2 top = spot("round.png", side)->at + Vec2{0, 200};
    float before = degreesToGo();
    while (true) {
        const float toGo = degreesToGo();
        const float speed = std::remainder(std::exchange(before, toGo) - toGo, 360.0f);
        const float stroke = std::clamp(20 * (std::clamp(toGo / 15, -3.0f, 3.0f) - speed), -25.0f, 25.0f);
        hands.down(1, top);
        hands.move(1, top + Vec2{stroke, 0});
        hands.up(1);
        hands.frame();
    }
}

const PlayerOf player(SceneType::Wheel, play);

}  // namespace
}  // namespace pelmora
