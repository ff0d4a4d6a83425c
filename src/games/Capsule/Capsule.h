#pragma once

#include "games/common/Common.h"

namespace pelmora {

inline Picture capsulePicture(BallType colour) {
    return fmt::format("capsule_{}.png", lowerNameOf(colour));
}

class Capsule;

class CapsuleDelegate {
public:
    virtual void touchCapsule(Capsule& capsule) = 0;

protected:
    ~CapsuleDelegate() = default;
};

/// One of the three capsules in a player's row, of either colour. A tap docks it into the ball that is passing.
class Capsule final : public Sprite {
public:
    Capsule(BallType row, BallType colour, CapsuleDelegate& delegate);

    BallType row() const { return row_; }
    BallType colour() const { return colour_; }
    /// Bursts, and is back a moment later in that colour.
    void respawn(BallType colour);

    void setTouch();
    void removeTouch() { listener_.reset(); }

private:
    void spawnEffect(BallType formerColour);

    BallType row_;
    BallType colour_;
    CapsuleDelegate& delegate_;
    Listener listener_;
};

}  // namespace pelmora
