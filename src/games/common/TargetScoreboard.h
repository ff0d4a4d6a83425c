#pragma once

#include "games/common/Common.h"

namespace pelmora {

/// A player's progress in a race to a fixed count: an icon, then "7/20". All of it lies left of the node's origin.
class TargetScoreboard : public Node {
public:
    int getScore() const { return score_; }
    /// Ignores a score beyond the target.
    void setScore(int score);
    bool isAtTarget() const { return score_ == target_; }

protected:
    TargetScoreboard(BallType side, Picture icon, int target);

private:
    int target_;
    int score_ = 0;
    Ref<ScoreLabel> scoreLabel_;
};

class RopeScoreboard final : public TargetScoreboard {
public:
    static constexpr int kTarget = 20;

    explicit RopeScoreboard(BallType side)
        : TargetScoreboard(side, fmt::format("score_{}.png", lowerNameOf(side)), kTarget) {}
};

class TSScoreboard final : public TargetScoreboard {
public:
    static constexpr int kTarget = 10;

    explicit TSScoreboard(BallType side)
        : TargetScoreboard(side, fmt::format("clock_{}.png", indexOf(side)), kTarget) {}
};

}  // namespace pelmora
