/*
 * Takes a mokli from its zone through its flight to a catch or a burst. update watches for the
 * ways out and hands each of them to removeSelf, which ends the drag and the updates and reports
 * to the delegate 0.4 seconds later. state_ decides what is reported, so it must not change in
 * that time.
 */
#include "games/LightUp/LightUp_Ball.h"

#include "games/common/Effects.h"

namespace pelmora {
namespace {

constexpr float kScale = 0.6f;
constexpr float kDragForce = 1000;
constexpr float kLongestFlight = 3;  // seconds
constexpr float kRemovalSeconds = 0.4f;

}  // namespace

// body_ is declared before fling_ and so exists when fling_ is given it, but it has no physical
// body until createBall runs.
LightUp_Ball::LightUp_Ball(const World& world, BallType side, const Rect& zone, Vec2 position,
                           LightUpDelegate& delegate)
    : Sprite(mokliPicture(side, randomBelow(3) + 1)),
      side_(side),
      delegate_(delegate),
      fling_(*this, world, {zone, kDragForce, [this](Vec2 point) { return covers(parent()->toScreen(point)); }},
             body_) {
    setScale(kScale);
    createBall(world, position);
    scheduleUpdate();
}

void LightUp_Ball::createBall(const World& world, Vec2 position) {
    pelmora::playEffect("fx19.mp3");
    // A bullet is checked along its whole path, so a hard fling doesn't skip through a thin wall.
    // The data pointer is how a contact finds its mokli.
    body_ = world.createBody({.type = b2_dynamicBody,
                              .at = position,
                              .angle = toRadians(facing(side_)),
                              .linearDamping = 0.5f,
                              .angularDamping = 4 / sizeScale(),
                              .bullet = true,
                              .allowSleep = false,
                              .data = this});
    body_.addCircle(
        0.4f * width() * kScale,
        {.density = 0.5f * sizeScale(), .friction = 0.8f, .restitution = 0.2f, .category = kSolid, .mask = kSolid});
    body_.carry(*this);
}

void LightUp_Ball::update(float seconds) {
    // Leaving is final: a mokli that comes back over its zone keeps using up its three seconds.
    if (state_ == State::InZone && !fling_.isInZone()) state_ = State::Flying;
    if (state_ == State::Flying) flightSeconds_ += seconds;
    const bool offScreen = x() < 0 || x() > screenSize().width || y() < 0;
    if (state_ == State::Caught || offScreen || flightSeconds_ >= kLongestFlight) removeSelf();
}

void LightUp_Ball::capture() {
    // Called again and again while the mokli is within reach. A burst one also stays listed until
    // its report, and must not turn into a catch.
    if (state_ == State::Caught || state_ == State::Burst) return;
    state_ = State::Caught;
    b2Filter filter;
    filter.categoryBits = kSolid;
    // Until now the mask left out the gates, so the mokli could pass in through them; from here on
    // they hold it.
    filter.maskBits = kSolid | kGates;
    body_->GetFixtureList()->SetFilterData(filter);
}

void LightUp_Ball::removeSelf() {
    fling_.touchEnd();
    unscheduleUpdate();
    if (state_ != State::Caught) {
        state_ = State::Burst;
        // Only hidden, as it has to stay in place as the parent of its burst.
        setOpacity(0);
        add(burst(side_), {.at = size().centre(), .scale = 1.5f * sizeScale(), .z = 1});
    }
    scheduleOnce(&LightUp_Ball::removeBall, kRemovalSeconds);
}

void LightUp_Ball::playEffect() {
    if (!std::exchange(dazed_, true)) run(sequence(delay(1), [this] { dazed_ = false; }));
}

}  // namespace pelmora
