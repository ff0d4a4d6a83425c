#pragma once

#include "Tools/SoundManager.h"
#include "games/common/Physics.h"

namespace pelmora {

/// Sounds a knock for every collision of a world that is harder than a threshold, in newton seconds.
class KnockListener : public b2ContactListener {
public:
    explicit KnockListener(float threshold) : threshold_(threshold) {}

    void PostSolve(b2Contact* /*contact*/, const b2ContactImpulse* impulse) override {
        if (hardestImpulse(*impulse) > threshold_) playEffect("fx10.mp3");
    }

private:
    float threshold_;
};

}  // namespace pelmora
