#pragma once

#include "engine/ui/Menu.h"
#include "games/common/Common.h"

namespace pelmora {

class Space_Button;

class SpaceButtonDelegate {
public:
    virtual void buttonPressed(Space_Button& button) = 0;

protected:
    ~SpaceButtonDelegate() = default;
};

/// An arrow for a step to the player's left (−1) or right (+1). Each is a menu of its own, so two thumbs can work both.
class Space_Button final : public Menu {
public:
    Space_Button(BallType side, int step, Vec2 place, SpaceButtonDelegate& delegate) {
        setTag(step);
        const Looks looks = buttonLooks(fmt::format("Space_Button_{}", numberOf(side)));
        add(make<MenuItem>(looks, [this, &delegate] { delegate.buttonPressed(*this); }), {.at = place})
            ->setFlipped(step > 0);
    }

    int step() const { return tag(); }
};

}  // namespace pelmora
