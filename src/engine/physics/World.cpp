/*
 * Runs Box2D worlds and manages the lives of their bodies and joints. Handles and World copies
 * share one WorldState, and what they destroy while Box2D is locked waits in its lists until step
 * empties them. Joint handles and Box2D joints point at each other, so whichever goes first clears
 * the other's pointer. Joints made through addJoint have no handle and belong to the world alone.
 */
#include "engine/physics/World.h"

#include <cfloat>

#include "engine/core/Callback.h"
#include "engine/physics/WorldState.h"

namespace engine {
namespace {

constexpr float kDragHertz = 5;
constexpr float kDragDampingRatio = 0.7f;

std::chrono::nanoseconds stepping{};

}  // namespace

struct Joint::Record {
    std::shared_ptr<WorldState> world;
    b2Joint* joint;
};

// Box2D is locked during a step, when contact callbacks may let handles go. The pointer then waits
// for destroyDoomed.
void WorldState::destroy(b2Body* body) {
    box2d.IsLocked() ? doomedBodies_.push_back(body) : box2d.DestroyBody(body);
}

void WorldState::destroy(b2Joint* joint) {
    box2d.IsLocked() ? doomedJoints_.push_back(joint) : box2d.DestroyJoint(joint);
}

void WorldState::destroyDoomed() {
    // Joints go first: destroying a body also destroys its joints, which would leave dangling
    // pointers in this list.
    for (b2Joint* joint : std::exchange(doomedJoints_, {})) box2d.DestroyJoint(joint);
    for (b2Body* body : std::exchange(doomedBodies_, {})) box2d.DestroyBody(body);
}

// Box2D calls this when a joint goes along with one of its bodies. The handle's record stays but
// turns empty. The pointer is null if the handle has already gone.
void WorldState::SayGoodbye(b2Joint* joint) {
    if (auto* record = std::bit_cast<Joint::Record*>(joint->GetUserData().pointer)) record->joint = nullptr;
}

Joint::Joint() = default;

Joint::Joint(std::shared_ptr<WorldState> world, b2Joint* joint)
    : record_(std::make_unique<Record>(Record{std::move(world), joint})) {
    joint->GetUserData().pointer = std::bit_cast<uintptr_t>(record_.get());
}

Joint::Joint(Joint&& other) noexcept = default;

Joint& Joint::operator=(Joint other) noexcept {
    std::swap(record_, other.record_);
    return *this;
}

Joint::~Joint() {
    // Covers both a handle without a record and one whose joint went with a body.
    if (!*this) return;
    // A joint that waits for the end of a step outlives this record, so SayGoodbye must not find
    // it.
    record_->joint->GetUserData().pointer = 0;
    record_->world->destroy(record_->joint);
}

Joint::operator bool() const {
    return record_ && record_->joint;
}

void Joint::setTarget(Vec2 target) {
    // The cast is unchecked, so the joint must be one that drag made.
    if (*this) static_cast<b2MouseJoint*>(record_->joint)->SetTarget(record_->world->toMetres(target));
}

b2Body* Joint::pulled() const {
    return *this ? record_->joint->GetBodyB() : nullptr;
}

World::World(b2Vec2 gravity, float pointsPerMetre) : state_(std::make_shared<WorldState>(gravity, pointsPerMetre)) {}

void World::setContactListener(std::unique_ptr<b2ContactListener> listener) const {
    state_->box2d.SetContactListener(listener.get());
    // The world already points at the new listener when this assignment frees the old one.
    state_->contactListener = std::move(listener);
}

void World::addSpring(const Body& a, const Body& b, const Spring& spring) const {
    b2DistanceJointDef definition;
    definition.Initialize(a.get(), b.get(), a->GetPosition(), b->GetPosition());  // rigid: both limits at the length
    definition.collideConnected = spring.collideConnected;
    if (spring.hertz > 0) {
        // The stiffness is worked out from the two bodies' present masses, so their fixtures
        // should be in place before this call.
        b2LinearStiffness(definition.stiffness, definition.damping, spring.hertz, spring.dampingRatio, a.get(),
                          b.get());
        // Without this range the equal limits would hold the length fixed and the spring could not
        // stretch.
        definition.minLength = 0;
        definition.maxLength = FLT_MAX;
    }
    addJoint(definition);
}

void World::addSlider(const Body& a, const Body& b, b2Vec2 axis, bool collideConnected) const {
    b2PrismaticJointDef definition;
    definition.Initialize(a.get(), b.get(), a->GetWorldCenter(), axis);
    definition.collideConnected = collideConnected;
    addJoint(definition);
}

void World::addJoint(const b2JointDef& definition) const {
    state_->box2d.CreateJoint(&definition);
}

Joint World::drag(const Body& anchor, const Body& body, Vec2 target, float maxForce, bool collideConnected) const {
    b2MouseJointDef definition;
    definition.bodyA = anchor.get();
    definition.bodyB = body.get();
    definition.target = state_->toMetres(target);
    definition.maxForce = maxForce;
    definition.collideConnected = collideConnected;
    b2LinearStiffness(definition.stiffness, definition.damping, kDragHertz, kDragDampingRatio, anchor.get(),
                      body.get());
    body->SetAwake(true);
    return {state_, state_->box2d.CreateJoint(&definition)};
}

float World::dragReach(float speed, float seconds) const {
    // A step takes the dragged point's speed v to a weighted mean of v and beta * lead, where the drag's bias factor
    // beta depends on its frequency, its damping ratio and the step alone. So a point at `speed` stays there for a
    // lead of speed / beta, and a slower one is held below it.
    const float omega = 2 * kPi * kDragHertz;
    // For a step of 1/60 s, omega is about 31.4 and beta about 16.3. A speed of 10 then allows a
    // lead of about 0.61 metres, or 39 points at 64 points a metre.
    const float beta = omega / (2 * kDragDampingRatio + omega * seconds);
    // Converting a vector one metre long yields the number of points in a metre.
    return speed / beta * state_->toPoints(b2Vec2{1, 0}).x;
}

void World::step(float seconds, int velocityIterations, int positionIterations) const {
    callBack([&] {
        const auto start = std::chrono::steady_clock::now();
        state_->box2d.Step(seconds, velocityIterations, positionIterations);
        stepping += std::chrono::steady_clock::now() - start;
        // The step has returned and the world is unlocked, so the waiting joints and bodies can
        // go. The clock has stopped by then and does not count this.
        state_->destroyDoomed();
    });
}

void World::carryNodes() const {
    for (const b2Body* body = state_->box2d.GetBodyList(); body; body = body->GetNext()) {
        if (Node* node = Body::dataOf(*body).node()) {
            node->setPosition(state_->toPoints(body->GetPosition()));
            // Box2D's angles are anticlockwise radians and a node's are clockwise degrees, hence
            // the sign.
            node->setRotation(-toDegrees(body->GetAngle()));
        }
    }
}

std::chrono::nanoseconds World::timeStepping() {
    return stepping;
}

}  // namespace engine
