#include "games/Curling/Curling_Ball.h"

#include "games/common/Common.h"

namespace pelmora {
namespace {

constexpr float kRestSpeed = 0.05f;  // metres a second, along each axis
constexpr float kDragForce = 10000;
/// Metres a second. A flick at it carries a stone well past the target into the rival's half; any faster and it moves
/// most of its own width in a step, so that the side which meets a wall or a stone is overtaken by the rest and the
/// ring turns inside out.
constexpr float kTopSpeed = 20;
constexpr Spring kSpring{.hertz = 10, .dampingRatio = 2};

// In nominal radii.
constexpr float kCentreRadius = 0.25f;
constexpr float kRingBodyRadius = 1 / 7.826087f;
constexpr float kRingRadius = 1 / (1 + kRingBodyRadius);

Body sphere(const World& world, Vec2 position, float radius, float damping, const Material& material,
            UserData data = {}) {
    Body body = world.createBody({.type = b2_dynamicBody,
                                  .at = position,
                                  .linearDamping = damping,
                                  .fixedRotation = true,
                                  .bullet = true,
                                  .data = data});
    body.addCircle(radius, material);
    return body;
}

}  // namespace

float Curling_Ball::getBallSize() {
    return 32 * sizeScale();
}

Picture Curling_Ball::pictureOf(BallType side, int kind) {
    return fmt::format("Curling_Ball_{}_{}.png", numberOf(side), kind);
}

Curling_Ball::Curling_Ball(const World& world, BallType side, Picture picture, const Rect& zone, Vec2 start,
                           CurlingBallDelegate& delegate)
    : side_(side),
      picture_(std::move(picture)),
      delegate_(delegate),
      fling_(*this, world, {zone, kDragForce, [this](Vec2 point) { return containTouch(point); }, kTopSpeed}, centre_,
             ring_) {
    initBlob(world, start);
    scheduleUpdate();
}

void Curling_Ball::initBlob(const World& world, Vec2 start) {
    const float size = getBallSize();
    centre_ = sphere(world, start, kCentreRadius * size, 2, {.density = 0.1f, .friction = 0});
    for (size_t i = 0; i < ring_.size(); ++i) {
        ring_[i] = sphere(world, start + ringDirection(i, ring_.size()) * (kRingRadius * size), kRingBodyRadius * size,
                          1.5f, {.density = 1, .friction = 0, .restitution = 1}, this);
    }
    createSpring(world, ring_, kSpring);
    joinToCenterBody(world, centre_, ring_, kSpring);
}

void Curling_Ball::update(float /*seconds*/) {
    fling_.catchUp();
    if (fling_.isHeld()) return;
    if (!leftZone_) {
        leftZone_ = !fling_.isInZone();
    } else if (settle()) {
        unscheduleUpdate();
        delegate_.next();
    }
}

bool Curling_Ball::checkActive() {
    if (settle()) return false;
    scheduleUpdate();
    return true;
}

bool Curling_Ball::settle() {
    const b2Vec2 velocity = centre_->GetLinearVelocity();
    if (std::abs(velocity.x) >= kRestSpeed || std::abs(velocity.y) >= kRestSpeed) return false;
    centre_->SetLinearVelocity({0, 0});
    return true;
}

void Curling_Ball::draw(Renderer& renderer, const Pose& pose) const {
    constexpr float kOutToRim = (kRingRadius + kRingBodyRadius) / kRingRadius;
    const Vec2 middle = centre();
    KBRenderBallDrawCommand fan(picture_);
    fan.add(middle, kMiddle);
    for (size_t i = 0; i < ring_.size(); ++i) {
        const Vec2 outward = ringDirection(i, ring_.size());
        fan.add(middle + (ring_[i].position() - middle) * kOutToRim, kMiddle + Vec2{outward.x, -outward.y} / 2);
    }
    fan.close();
    fan.onDraw(renderer, pose.transform);
}

}  // namespace pelmora
