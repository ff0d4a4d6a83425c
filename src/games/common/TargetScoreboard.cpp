/*
 * Lays out an icon, the score, a slash and the target in a row, and keeps the score from passing
 * the target.
 */
#include "games/common/TargetScoreboard.h"

namespace pelmora {

TargetScoreboard::TargetScoreboard(BallType side, Picture icon, int target) : target_(target) {
    constexpr float kDigitScale = 0.4f;
    const auto at = [](float x) { return Vec2{x * sizeScale(), 0}; };
    add(sprite(std::move(icon)), {.at = at(-260)});
    scoreLabel_ = add(make<ScoreLabel>(side, 0, 1), {.at = at(-150), .anchor = kMiddleRight, .scale = kDigitScale});
    add(sprite(fmt::format("slash_{}.png", indexOf(side))), {.at = at(-125)});
    add(make<ScoreLabel>(side, target, 1), {.at = at(-105), .anchor = kMiddleLeft, .scale = kDigitScale});
}

void TargetScoreboard::setScore(int score) {
    // With a target of 20, a 21 that follows leaves 20 standing, so isAtTarget stays true.
    if (score > target_) return;
    score_ = score;
    scoreLabel_->setScore(score);
}

}  // namespace pelmora
