#include "games/common/Fling.h"

#include "games/common/Effects.h"

namespace pelmora {

Fling::Fling(Node& mokli, World world, Rules rules, const Body& centre, std::span<const Body> ring)
    : world_(std::move(world)), rules_(std::move(rules)), centre_(centre), ring_(ring) {
    const auto pointOf = [&mokli](const Touch& touch) { return mokli.parent()->toLocal(touch.location); };
    listener_ = mokli.listen({.swallows = true,
                              .began = [this, pointOf](const Touch& touch) { return grab(pointOf(touch)); },
                              .moved = [this, pointOf](const Touch& touch) { follow(pointOf(touch)); },
                              .released = [this](const Touch&) { touchEnd(); }});
}

bool Fling::grab(Vec2 point) {
    if (!rules_.zone.contains(point) || !rules_.grabs(point)) return false;
    playGrabSound();
    touchEnd();
    centreJoint_ = world_.drag(anchor_, centre_, point, rules_.maxForce);
    for (size_t i = 0; i < ring_.size(); ++i) {
        ringJoints_.push_back(world_.drag(anchor_, ring_[i], ringTarget(i, point), rules_.maxForce));
    }
    return true;
}

void Fling::follow(Vec2 point) {
    if (!rules_.zone.contains(point)) touchEnd();
    centreJoint_.setTarget(point);
    for (size_t i = 0; i < ringJoints_.size(); ++i) ringJoints_[i].setTarget(ringTarget(i, point));
}

void Fling::touchEnd() {
    centreJoint_.reset();
    ringJoints_.clear();
}

}  // namespace pelmora
