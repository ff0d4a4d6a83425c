#pragma once

#include "games/Space/Space_Tube.h"

namespace pelmora {

class SpaceBallDelegate {
public:
    /// The tubes have risen too far for another step.
    virtual void disableMove() = 0;

protected:
    ~SpaceBallDelegate() = default;
};

/// A mokli that rides a tube and is squashed unless that is a safe one. A ghost shows where the rival stands, and fades
/// as its tube rises.
class Space_Ball final : public Sprite {
public:
    Space_Ball(BallType colour, bool ghost, SpaceBallDelegate& delegate);

    int column() const { return tube_->column(); }
    bool isSquashed() const { return squashed_; }
    void markSquashed() { squashed_ = true; }

    void setPos(Space_Tube& tube);
    /// Until the next reset, so that the tubes can be rearranged under it.
    void disarm() { armed_ = false; }
    void reset();

    void update(float seconds) override;

private:
    int baseOpacity() const { return ghost_ ? 100 : 255; }
    void standOnTube();
    void fadeWithRise();
    void squashWithRise();

    bool ghost_;
    SpaceBallDelegate& delegate_;
    float threshold_;  // the rise at which a ghost is gone
    Ref<Space_Tube> tube_;
    bool armed_ = true;
    bool squashed_ = false;
};

}  // namespace pelmora
