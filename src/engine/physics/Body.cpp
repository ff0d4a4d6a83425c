/*
 * Ties a Box2D body's life to a movable handle and converts points to metres on the way in. The
 * constructor puts the world, the body pointer and the user data in one heap record, through which
 * later calls reach the body. The shape helpers build a Box2D shape in metres and end in
 * addFixture, which also settles the mass. Destruction goes through the shared world state, which
 * may hold it back until a running step ends.
 */
#include "engine/physics/Body.h"

#include <algorithm>

#include "engine/physics/WorldState.h"

namespace engine {

struct Body::Record {
    std::shared_ptr<WorldState> world;
    b2Body* body = nullptr;
    UserData data;
};

Body::Body() = default;

Body::Body(std::shared_ptr<WorldState> world, const BodyOptions& options)
    : record_(std::make_unique<Record>(Record{std::move(world), nullptr, options.data})) {
    b2BodyDef definition;
    definition.type = options.type;
    definition.position = toMetres(options.at);
    definition.angle = options.angle;
    definition.linearDamping = options.linearDamping;
    definition.angularDamping = options.angularDamping;
    definition.fixedRotation = options.fixedRotation;
    definition.bullet = options.bullet;
    definition.allowSleep = options.allowSleep;
    // Box2D keeps this address, so the data must stay put. Moving or swapping handles passes on
    // the record's pointer and leaves the record where it is.
    definition.userData.pointer = std::bit_cast<uintptr_t>(&record_->data);
    record_->body = record_->world->box2d.CreateBody(&definition);
}

Body::Body(Body&& other) noexcept = default;

// The old record leaves in `other`, whose destructor destroys the old body as the call ends.
// Assigning an empty handle, as reset() does, therefore destroys the body.
Body& Body::operator=(Body other) noexcept {
    std::swap(record_, other.record_);
    return *this;
}

Body::~Body() {
    if (!record_) return;
    get()->GetUserData().pointer = 0;
    // During a step the body outlives this record until the step is over. With its pointer cleared
    // above, dataOf finds the empty data and not freed memory.
    record_->world->destroy(get());
}

// Null for an empty or moved-from handle. The methods below use the result unchecked, so they need
// a handle that holds a body.
b2Body* Body::get() const {
    return record_ ? record_->body : nullptr;
}

b2Vec2 Body::toMetres(Vec2 points) const {
    return record_->world->toMetres(points);
}

void Body::addCircle(float radius, const Material& material, Vec2 centre) {
    b2CircleShape circle;
    circle.m_radius = record_->world->toMetres(radius);
    circle.m_p = toMetres(centre);
    addFixture(circle, material);
}

void Body::addBox(const Box& box, const Material& material) {
    const b2Vec2 half = toMetres(box.half.at(1, 1));
    b2PolygonShape polygon;
    polygon.SetAsBox(half.x, half.y, toMetres(box.centre), box.angle);
    addFixture(polygon, material);
}

void Body::addEdge(Vec2 from, Vec2 to, const Material& material) {
    b2EdgeShape edge;
    edge.SetTwoSided(toMetres(from), toMetres(to));
    addFixture(edge, material);
}

// Box2D clones the shape, so callers may pass a local one.
void Body::addFixture(const b2Shape& shape, const Material& material) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = material.density;
    definition.friction = material.friction;
    definition.restitution = material.restitution;
    definition.filter.categoryBits = material.category;
    definition.filter.maskBits = material.mask;
    definition.filter.groupIndex = material.group;
    definition.isSensor = material.sensor;
    get()->CreateFixture(&definition);

    // In 2.3 a dynamic body without density weighed a kilogram. In 2.4 it weighs nothing, and no joint can move it.
    if (get()->GetType() == b2_dynamicBody && get()->GetMass() == 0) {
        // The centre is the body's origin and the rotational inertia is 0, so forces move the body
        // but do not turn it. A later fixture with density makes Box2D work out the mass afresh,
        // which replaces this kilogram.
        const b2MassData kilogram{1, {0, 0}, 0};
        get()->SetMassData(&kilogram);
    }
}

Vec2 Body::position() const {
    return record_->world->toPoints(get()->GetPosition());
}

void Body::teleport(Vec2 position, float angle) {
    get()->SetTransform(toMetres(position), angle);
}

void Body::stop() const {
    get()->SetLinearVelocity({0, 0});
    get()->SetAngularVelocity(0);
}

void Body::carry(Node& node) const {
    node.setPosition(position());
    node.setRotation(rotation());
}

const UserData& Body::dataOf(const b2Body& body) {
    // Static, because the caller gets a reference to it.
    static const UserData nothing;
    const auto* data = std::bit_cast<const UserData*>(const_cast<b2Body&>(body).GetUserData().pointer);
    return data ? *data : nothing;
}

float hardestImpulse(const b2ContactImpulse& impulse) {
    float hardest = 0;
    for (int i = 0; i < impulse.count; ++i) hardest = std::max(hardest, impulse.normalImpulses[i]);
    return hardest;
}

}  // namespace engine
