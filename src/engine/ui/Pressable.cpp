/*
 * Picks the picture for a widget's state and draws it about the widget's centre. Each setter
 * stores its part and calls showLook.
 */
#include "engine/ui/Pressable.h"

namespace engine {

Pressable::Pressable(Looks looks) : looks_(std::move(looks)) {
    showLook();
}

void Pressable::setLooks(Looks looks) {
    looks_ = std::move(looks);
    showLook();
}

void Pressable::setBright(bool bright) {
    bright_ = bright;
    showLook();
}

void Pressable::setPressed(bool pressed) {
    pressed_ = pressed;
    showLook();
}

void Pressable::showLook() {
    // Disabled outranks pressed, and a missing picture falls back to normal.
    const Picture& look = !bright_ ? looks_.disabled : pressed_ ? looks_.pressed : looks_.normal;
    setPicture(look ? look : looks_.normal);
    // The size stays that of the normal look, whichever picture is shown.
    setSize(looks_.normal.size());
}

void Pressable::draw(Renderer& renderer, const Pose& pose) const {
    constexpr float kSwell = 1.08f;
    // Without a pressed picture, a press enlarges the drawing: 100 points become 108.
    const bool swells = pressed_ && !looks_.pressed;
    draw(renderer, pose, picture(), Rect::around(size().centre(), picture().size() * (swells ? kSwell : 1)));
}

}  // namespace engine
