#include "games/FindMe/FindMeMokli.h"

#include <algorithm>

#include "games/common/Effects.h"

namespace pelmora {
namespace {

constexpr float kLongestStep = 30;  // points
constexpr float kStepsPerSecond = 36;
constexpr float kSpeedKept = 0.85f;  // from frame to frame

/// The speed along one axis, turned back once the mokli is more than `margin` outside 0 to `end`.
float rebound(float speed, float position, float end, float margin) {
    const bool leaving = speed > 0 ? position > end + margin : position < -margin;
    return leaving ? -speed : speed;
}

}  // namespace

FindMeMokli::FindMeMokli(int face, BallType side, FindMeMokliDelegate& delegate)
    : Sprite(mokliPicture(side, face)), face_(face), delegate_(delegate) {
    scheduleUpdate();
}

void FindMeMokli::addTouchListener() {
    touches_ = listen({
        .swallows = true,
        .began = [this](const Touch& touch) { return pickUp(touch); },
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended = [this](const Touch&) { letGo(); },
        .released = [this](const Touch&) { removeChildren(); },  // the glow
    });
}

bool FindMeMokli::pickUp(const Touch& touch) {
    const Vec2 point = parent()->toLocal(touch.location);
    if (point.y > screenCentre().y || distance(point, position()) >= width() * scale().x / 2) return false;
    playEffect("fx2.mp3");
    unscheduleUpdate();
    addGlowEffect(*this);
    return true;
}

void FindMeMokli::drag(const Touch& touch) {
    const Vec2 step = parent()->toLocal(touch.location) - parent()->toLocal(touch.previous);
    setPosition(position() + step);
    const float limit = kLongestStep * sizeScale();
    velocity_ = {std::clamp(step.x, -limit, limit), std::clamp(step.y, -limit, limit)};
}

void FindMeMokli::letGo() {
    scheduleUpdate();
    delegate_.checkTouchedMokli(*this);
}

void FindMeMokli::update(float seconds) {
    setPosition(position() + velocity_ * seconds * kStepsPerSecond);
    const Vec2 end = screenAt(1, 0.5f);
    const Vec2 margin = size().centre() * scale().x;
    velocity_ = {rebound(velocity_.x, x(), end.x, margin.x), rebound(velocity_.y, y(), end.y, margin.y)};
    velocity_ *= kSpeedKept;
}

}  // namespace pelmora
