/*
 * Turns finger travel into moves of the syringe. Touch events merely offer their steps to leader_,
 * and update takes at most one of them per frame and applies it, so several fingers don't add up.
 * Steps are kept raw and confined to the room when they are measured and again when they are
 * applied.
 */
#include "games/Syringe/Syringe.h"

namespace pelmora {
namespace {

constexpr const char* kDrawn = "syringe_0.png";
constexpr const char* kPushed = "syringe_1.png";

}  // namespace

Syringe::Syringe() : Sprite(kDrawn) {
    setPosition(screenAt(0.5f, 0.75f));
    listener_ = listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                        .cancelled = [this](const Touch& touch) { leader_.cancel(touch.id); }});
    scheduleUpdate();
}

bool Syringe::onTouchBegan(const Touch& touch) {
    return touch.location.y >= screenCentre().y;
}

void Syringe::onTouchMoved(const Touch& touch) {
    // At an edge of its room, a finger that goes on towards it moves the syringe no further.
    leader_.offer(touch.id, distance(steppedBy(touch.delta()), position()), touch.delta().length(), touch.delta());
}

void Syringe::update(float /*seconds*/) {
    if (const auto step = leader_.take()) setPosition(steppedBy(*step));
}

Vec2 Syringe::steppedBy(Vec2 step) const {
    const float lowest = screenCentre().y + 150 * sizeScale();
    const float highest = screenSize().height - height() / 2 - 12 * sizeScale();
    // The room is for the sprite's centre, so half its width is kept free at either side.
    const Rect room{{width() / 2, lowest}, {screenSize().width - width(), highest - lowest}};
    return room.clamp(position() + step);
}

void Syringe::pushPlunger() {
    setPicture(kPushed);
    // The plunger goes back by itself after 0.8 seconds.
    run(sequence(delay(0.8f), [this] { setPicture(kDrawn); }));
}

}  // namespace pelmora
