#include "games/common/Fling.h"

#include "games/common/Effects.h"

namespace pelmora {

Fling::Fling(Node& mokli, World world, Rules rules, const Body& centre, std::span<const Body> ring)
    : world_(std::move(world)), rules_(std::move(rules)), centre_(centre), ring_(ring) {
    const auto pointOf = [&mokli](const Touch& touch) { return mokli.parent()->toLocal(touch.location); };
    listener_ = mokli.listen({.swallows = true,
                              .began =
                                  [this, pointOf](const Touch& touch) {
                                      const Vec2 point = pointOf(touch);
                                      if (!takes(point)) return false;
                                      playGrabSound();
                                      hold(point);
                                      grips_.take(touch.id, point);
                                      return true;
                                  },
                              .moved =
                                  [this, pointOf](const Touch& touch) {
                                      const Vec2 point = pointOf(touch);
                                      if (grips_.move(touch.id, point)) follow(point);
                                  },
                              .ended = [this](const Touch& touch) { release(touch.id, true); },
                              .cancelled = [this](const Touch& touch) { release(touch.id, false); }});
}

bool Fling::takes(Vec2 point) const {
    return rules_.zone.contains(point) && rules_.grabs(point);
}

void Fling::hold(Vec2 point) {
    letGo();
    finger_ = point;
    grip_ = point - centre_.position();
    centreJoint_ = world_.drag(anchor_, centre_, point, rules_.maxForce);
    for (size_t i = 0; i < ring_.size(); ++i) {
        ringJoints_.push_back(world_.drag(anchor_, ring_[i], ringTarget(i, point), rules_.maxForce));
    }
}

void Fling::follow(Vec2 point) {
    if (!rules_.zone.contains(point)) touchEnd();
    finger_ = point;
    aim();
}

void Fling::catchUp() {
    if (behind_) aim();
}

/// After the finger, but never from farther ahead than the mokli goes at its top speed: a flick would otherwise hurl it
/// several times as fast within one step, and a soft body that hits a wall at that speed is turned inside out.
void Fling::aim() {
    if (!centreJoint_) return;
    Vec2 target = finger_;
    if (rules_.topSpeed > 0) {
        const Vec2 gripped = centre_.position() + grip_;
        target = gripped + withinReach(world_, finger_ - gripped, rules_.topSpeed);
    }
    behind_ = target != finger_;
    centreJoint_.setTarget(target);
    for (size_t i = 0; i < ringJoints_.size(); ++i) ringJoints_[i].setTarget(ringTarget(i, target));
}

/// Only the finger that leads lets go, and then another finger that is still on the mokli takes it over. A finger that
/// the screen cancelled has not thrown the mokli: it stays where it is, at rest, to be taken up again.
void Fling::release(TouchId finger, bool lifted) {
    if (!grips_.lift(finger)) return;
    letGo();
    if (!lifted) {
        centre_.stop();
        for (const Body& body : ring_) body.stop();
    }
    if (const auto next = grips_.handOver([this](Vec2 point) { return takes(point); })) hold(*next);
}

void Fling::touchEnd() {
    letGo();
    grips_.clear();
}

void Fling::letGo() {
    behind_ = false;
    centreJoint_.reset();
    ringJoints_.clear();
}

}  // namespace pelmora
