/*
 * Shows a tappable capsule that reports its taps to the delegate. When it is respawned it takes
 * its new colour at once, but hides behind a burst of the old one for 0.8 seconds.
 */
#include "games/Capsule/Capsule.h"

#include "games/common/Effects.h"

namespace pelmora {

Capsule::Capsule(BallType row, BallType colour, CapsuleDelegate& delegate)
    : Sprite(capsulePicture(colour)), row_(row), colour_(colour), delegate_(delegate) {}

void Capsule::setTouch() {
    const auto began = [this](const Touch& touch) {
        if (!covers(touch.location)) return false;
        delegate_.touchCapsule(*this);
        return true;
    };
    listener_ = listen({.swallows = true, .began = began});
}

void Capsule::respawn(BallType colour) {
    setPicture(capsulePicture(colour));
    spawnEffect(std::exchange(colour_, colour));
}

void Capsule::spawnEffect(BallType formerColour) {
    // Drops a fade that is still running, so that an earlier respawn cannot bring the capsule back
    // too soon in the middle of this one.
    stopActions();
    add(burst(formerColour), {.at = size().centre(), .scale = 3 * sizeScale(), .z = 1});
    run(sequence(fadeOut(0), delay(0.8f), fadeIn(0)));
}

}  // namespace pelmora
