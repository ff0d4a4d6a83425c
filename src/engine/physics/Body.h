#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <variant>

#include "engine/scene/Node.h"

/// Handles over Box2D, which behave as its 2.3 did: the game's constants were tuned for that. Places and lengths are
/// in points here; velocities, forces and angles keep Box2D's own units, as does all that is reached through `->`.
namespace engine {

class WorldState;

/// What a body stands for: nothing, a marker, or a node (which it does not keep alive).
class UserData {
public:
    UserData() = default;
    explicit UserData(int marker) : content_(marker) {}
    template <std::derived_from<Node> T>
    UserData(T* node) : content_(static_cast<Node*>(node)) {}
    template <class T>
    UserData(const Ref<T>& node) : UserData(node.get()) {}

    bool isSet() const { return content_.index() != 0; }
    /// Null unless it is a node of that class.
    template <class T = Node>
    T* node() const {
        return std::holds_alternative<Node*>(content_) ? dynamic_cast<T*>(std::get<Node*>(content_)) : nullptr;
    }
    bool operator==(const UserData&) const = default;

private:
    std::variant<std::monostate, int, Node*> content_;
};

struct BodyOptions {
    b2BodyType type = b2_staticBody;
    Vec2 at;
    float angle = 0;
    float linearDamping = 0;
    float angularDamping = 0;
    bool fixedRotation = false;
    bool bullet = false;
    bool allowSleep = true;
    UserData data;
};

struct Material {
    float density = 0;
    float friction = 0.2f;
    float restitution = 0;
    uint16_t category = 0x0001;
    uint16_t mask = 0xFFFF;
    int16_t group = 0;
    bool sensor = false;
};

struct Box {
    Size half;
    Vec2 centre;
    float angle = 0;
};

/// Owns a body, and shares ownership of its world. If it goes during a step, the body goes right after.
class Body {
public:
    Body();
    Body(std::shared_ptr<WorldState> world, const BodyOptions& options);
    Body(Body&& other) noexcept;
    Body& operator=(Body other) noexcept;
    ~Body();

    explicit operator bool() const { return record_ != nullptr; }
    b2Body* get() const;
    b2Body* operator->() const { return get(); }
    void reset() { *this = {}; }

    void addCircle(float radius, const Material& material, Vec2 centre = {});
    void addBox(const Box& box, const Material& material = {});
    void addEdge(Vec2 from, Vec2 to, const Material& material = {});
    /// The shape is in metres.
    void addFixture(const b2Shape& shape, const Material& material);

    Vec2 position() const;
    /// The body's angle as a node's rotation: degrees clockwise.
    float rotation() const { return -toDegrees(get()->GetAngle()); }
    void teleport(Vec2 position, float angle = 0);
    /// Leaves it at rest where it is, neither moving nor turning.
    void stop() const;
    /// Gives a node the body's position and rotation.
    void carry(Node& node) const;

    static const UserData& dataOf(const b2Body& body);

private:
    struct Record;

    b2Vec2 toMetres(Vec2 points) const;

    std::unique_ptr<Record> record_;
};

inline const UserData& userData(const b2Fixture* fixture) {
    return Body::dataOf(*fixture->GetBody());
}

/// The largest normal impulse over a contact's points; 0 when it has none.
float hardestImpulse(const b2ContactImpulse& impulse);

}  // namespace engine
