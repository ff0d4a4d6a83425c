#pragma once

#include "games/common/Common.h"

namespace pelmora {

/// A creature of AvoidBacteria. It belongs to one player's half.
class AvoidBacteria_Sprite : public Sprite {
public:
    BallType side() const { return side_; }

protected:
    AvoidBacteria_Sprite(BallType side, Picture picture) : Sprite(std::move(picture)), side_(side) {}

private:
    BallType side_;
};

/// A player's own mokli. It copies the moves of one finger, as far as its half reaches.
class AvoidBacteria_Lead final : public AvoidBacteria_Sprite {
public:
    explicit AvoidBacteria_Lead(BallType side);

    /// Back to the middle of its half, whole again.
    void reset();

    void follow(std::optional<TouchId> finger) { finger_ = finger; }
    bool follows(TouchId finger) const { return finger_ == finger; }
    void touchMoved(const Touch& touch);

private:
    std::optional<TouchId> finger_;
};

}  // namespace pelmora
