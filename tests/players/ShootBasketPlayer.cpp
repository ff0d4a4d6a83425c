#include "players/Player.h"

namespace pelmora {
namespace {

constexpr TouchId kFinger = 1;
constexpr Vec2 kBackswing{200, 510};
constexpr Vec2 kFollowThrough{340, 510};
constexpr int kSwingFrames = 21;

/// Lifts each ball high and tosses it level, so that it falls steeply into the flask.
void play(Hands& hands, BallType side) {
    while (true) {
        hands.frame();
        const auto balls = see("ShootBasket_Ball", side);
        if (balls.empty() || seenBy(side, balls.back().at).x > 300) continue;
        hands.down(kFinger, balls.back().at);
        hands.slide(kFinger, balls.back().at, seenBy(side, kBackswing), 12);
        hands.frames(10);
        hands.slide(kFinger, seenBy(side, kBackswing), seenBy(side, kFollowThrough), kSwingFrames);
        hands.up(kFinger);
    }
}

const PlayerOf player(SceneType::ShootBasket, play);

}  // namespace
}  // namespace pelmora
