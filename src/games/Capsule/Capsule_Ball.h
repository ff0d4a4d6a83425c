#pragma once

#include "games/Capsule/Capsule.h"

namespace pelmora {

/// A ball on the band, with a slot for one capsule from each player's row.
class Capsule_Ball final : public Sprite {
public:
    explicit Capsule_Ball(BallType colour);

    bool isFilled(BallType row) const { return slots_[row]->isVisible(); }
    /// Takes the capsule if its slot is free. True when that scores: it is of the ball's colour, and so was the last
    /// one offered, taken or not.
    bool offer(const Capsule& capsule);

private:
    BallType colour_;
    PerSide<Ref<Sprite>> slots_;
    bool paired_ = false;
};

}  // namespace pelmora
