/*
 * Moves one mokli with the finger and slides it onto its stool. The listener asks the delegate
 * before a drag starts and tells it when one ends; the delegate may answer with sitOn, which ends
 * dragging for good.
 */
#include "games/MusicalChairs/MusicalChairs_Mokli.h"

#include "games/common/Effects.h"

namespace pelmora {
namespace {

constexpr float kSittingSpeed = 200;  // points a second
constexpr int kRestingZ = 1;
constexpr int kMovableZ = 3;

}  // namespace

MusicalChairs_Mokli::MusicalChairs_Mokli(Picture picture, BallType side, MusicalChairsMokliDelegate& delegate)
    : Sprite(std::move(picture)), side_(side), delegate_(delegate) {
    setScale(kScale);
}

void MusicalChairs_Mokli::setTouchDelegate() {
    if (seated_) return;
    listener_ = listen({
        .swallows = true,
        .began = [this](const Touch& touch) { return covers(touch.location) && delegate_.touchBegan(side_); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended = [this](const Touch&) { delegate_.touchEnded(*this); },
        .cancelled = [this](const Touch&) { delegate_.touchCancelled(side_); },
    });
    // Lifts the movable ones above those already seated.
    setZ(kMovableZ);
}

void MusicalChairs_Mokli::removeTouchDelegate() {
    listener_.reset();
    setZ(kRestingZ);
}

void MusicalChairs_Mokli::touchMoved(const Touch& touch) {
    // The centre's range is the screen less the mokli's own size: at 100 wide on a screen of 768,
    // x stays between 50 and 718.
    const Size room{screenSize().width - width(), screenSize().height - height()};
    setPosition(Rect::around(screenCentre(), room).clamp(position() + touch.delta()));
}

void MusicalChairs_Mokli::sitOn(MusicalChairs_Stool& stool) {
    seated_ = true;
    stool.setOccupied(true);
    removeTouchDelegate();
    // The pace is constant, so a stool 100 points away takes half a second.
    run(sequence(moveTo(distance(position(), stool.position()) / kSittingSpeed, stool.position()),
                 [this] { shakeBody(); }));
}

void MusicalChairs_Mokli::shakeBody() {
    playEffect("fx18.mp3");
    run(squash(0.05f, 0.1f, kScale));
}

}  // namespace pelmora
