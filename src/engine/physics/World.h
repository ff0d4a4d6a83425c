#pragma once

#include <chrono>

#include "engine/physics/Body.h"

namespace engine {

/// Owns a joint. It goes empty by itself when either of the joint's bodies is destroyed.
class [[nodiscard]] Joint {
public:
    Joint();
    Joint(std::shared_ptr<WorldState> world, b2Joint* joint);
    Joint(Joint&& other) noexcept;
    Joint& operator=(Joint other) noexcept;
    ~Joint();

    explicit operator bool() const;
    void reset() { *this = {}; }
    /// Moves the point that a drag pulls towards. Does nothing when the handle is empty.
    void setTarget(Vec2 target);
    /// The body that a drag pulls, or null when the handle is empty.
    b2Body* pulled() const;

private:
    friend class WorldState;
    struct Record;

    std::unique_ptr<Record> record_;
};

struct Spring {
    float hertz = 0;  ///< 0 is a rigid rod
    float dampingRatio = 0;
    bool collideConnected = false;
};

/// A Box2D world, with sleeping and continuous collision on. Copies refer to the same world, which lasts as long as
/// any of them or any of its bodies.
class World {
public:
    World(b2Vec2 gravity, float pointsPerMetre);

    Body createBody(const BodyOptions& options = {}) const { return {state_, options}; }
    /// It is called during a step, and may then remove nodes, bodies and joints but create no body.
    void setContactListener(std::unique_ptr<b2ContactListener> listener) const;

    // Joints that last as long as both of their bodies.

    /// Holds the bodies' origins at their present distance.
    void addSpring(const Body& a, const Body& b, const Spring& spring) const;
    /// Lets `a` only slide along an axis of `b`, anchored at a's centre of mass.
    void addSlider(const Body& a, const Body& b, b2Vec2 axis, bool collideConnected) const;
    void addJoint(const b2JointDef& definition) const;

    /// Pulls `body`, by the point of it that is now at `target`, after that target: 5 Hz, damping 0.7. Wakes it.
    Joint drag(const Body& anchor, const Body& body, Vec2 target, float maxForce, bool collideConnected = true) const;
    /// How far, in points, a drag's target may lead the point that it pulls, if one step of `seconds` is to leave the
    /// body no faster than `speed` metres a second. A drag from farther away speeds the body up within the step, where
    /// no limit that is applied between steps can reach it.
    float dragReach(float speed, float seconds) const;

    void step(float seconds, int velocityIterations, int positionIterations) const;
    /// Gives every node that is a body's user data the position and rotation of that body.
    void carryNodes() const;
    /// The outlines of all shapes and joints.
    void drawOutlines(Renderer& renderer, const Transform& transform, Color color, float opacity, float width) const;

    /// Spent in the steps of all worlds since the process began.
    static std::chrono::nanoseconds timeStepping();

private:
    std::shared_ptr<WorldState> state_;
};

}  // namespace engine
