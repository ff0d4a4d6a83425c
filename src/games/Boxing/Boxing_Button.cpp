/*
 * Reports a touch to its delegate the moment it lands, as long as the button is both listening and
 * enabled.
 */
#include "games/Boxing/Boxing_Button.h"

namespace pelmora {

Boxing_Button::Boxing_Button(BoxingButtonType type, BallType side, BoxingButtonDelegate& delegate)
    : delegate_(delegate),
      looks_(buttonLooks(
          fmt::format("Boxing_{}Button_{}", type == BoxingButtonType::Attack ? "Attack" : "Defend", numberOf(side)))) {
    // type() reads the tag back, so the tag must not be put to another use.
    setTag(static_cast<int>(type));
    setPicture(looks_.normal);
    setEnabled(false);
}

void Boxing_Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    setColor(enabled ? kWhite : Color::grey(163));
}

void Boxing_Button::setTouchDelegate() {
    listener_ = listen({.swallows = true, .began = [this](const Touch& touch) { return touchBegan(touch); }});
}

bool Boxing_Button::touchBegan(const Touch& touch) {
    // Refusing the touch leaves it unclaimed, so a disabled button doesn't swallow it.
    if (!enabled_ || !covers(touch.location)) return false;
    setPicture(looks_.pressed);
    delegate_.buttonPressed(*this);
    return true;
}

}  // namespace pelmora
