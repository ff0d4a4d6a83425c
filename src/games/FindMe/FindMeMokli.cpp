#include "games/FindMe/FindMeMokli.h"

#include <algorithm>

#include "games/common/Effects.h"

namespace pelmora {
namespace {

constexpr float kLongestStep = 30;  // points
constexpr float kStepsPerSecond = 36;
constexpr float kSpeedKept = 0.85f;  // from frame to frame
// A mokli whose glide has less than this left to go has come to rest.
constexpr float kStill = 1;                          // points
constexpr float kGlideSteps = 1 / (1 - kSpeedKept);  // a step's speed glides that many steps further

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
        .cancelled = [this](const Touch&) { putDown(); },
        .released =
            [this](const Touch&) {
                held_ = false;
                removeChildren();  // the glow
            },
    });
}

bool FindMeMokli::pickUp(const Touch& touch) {
    const Vec2 point = parent()->toLocal(touch.location);
    // One finger at a time: a second one would add its own movement to the first one's.
    if (held_ || point.y > screenCentre().y || distance(point, position()) >= radius()) return false;
    held_ = true;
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

/// Where it was, without a glide; but it may still come back within reach.
void FindMeMokli::putDown() {
    velocity_ = {};
    scheduleUpdate();
}

void FindMeMokli::update(float seconds) {
    setPosition(position() + velocity_ * seconds * kStepsPerSecond);
    const Vec2 end = screenAt(1, 0.5f);
    const Vec2 margin = size().centre() * scale().x;
    velocity_ = {rebound(velocity_.x, x(), end.x, margin.x), rebound(velocity_.y, y(), end.y, margin.y)};
    velocity_ *= kSpeedKept;
    if (velocity_.length() * seconds * kStepsPerSecond * kGlideSteps < kStill) comeBackWithinReach(end, seconds);
}

/// A mokli left so far over an edge, or over the middle line, that no finger on its half could pick it up glides back
/// until its middle is on the half.
void FindMeMokli::comeBackWithinReach(Vec2 end, float seconds) {
    const float slack = radius() / 2;
    const Rect reach{{-slack, -slack}, {end.x + 2 * slack, end.y + 2 * slack}};
    if (reach.contains(position())) return;
    const Vec2 edge{std::clamp(x(), 0.0f, end.x), std::clamp(y(), 0.0f, end.y)};
    velocity_ = (edge - position()) / (kGlideSteps * seconds * kStepsPerSecond);
}

}  // namespace pelmora
