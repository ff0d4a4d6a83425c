/*
 * Places a lead in its half and moves it by its finger's steps, not to the finger, so it never
 * jumps on being touched.
 */
#include "games/AvoidBacteria/AvoidBacteria_Lead.h"

namespace pelmora {

AvoidBacteria_Lead::AvoidBacteria_Lead(BallType side) : AvoidBacteria_Sprite(side, mokliPicture(side, 0)) {
    setRotation(facing(side));
}

void AvoidBacteria_Lead::reset() {
    setPosition(seenBy(side(), screenAt(0.5f, 0.25f)));
    setOpacity(255);
    setScale(0.8f);
}

void AvoidBacteria_Lead::touchMoved(const Touch& touch) {
    if (!follows(touch.id)) return;
    // The range of the centre, not of the edges: a picture 100 wide on a screen 600 wide may have
    // its centre from 50 to 550.
    const Size room{screenSize().width - width(), screenSize().height / 2 - height()};
    setPosition(Rect::around(seenBy(side(), screenAt(0.5f, 0.25f)), room).clamp(position() + touch.delta()));
}

}  // namespace pelmora
