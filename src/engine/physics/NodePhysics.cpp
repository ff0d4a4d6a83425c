/*
 * Keeps nodes and bodies together by copying positions and rotations both ways around a world
 * step. The setters store a node with its new body in pairs_. An update drops pairs whose node has
 * no parent, moves the bodies to their nodes, steps, then moves the nodes to their bodies.
 * Contacts that begin within the step reach the handler through the listener.
 */
#include "engine/physics/NodePhysics.h"

namespace engine {
namespace {

constexpr float kPointsPerMetre = 64;

}  // namespace

class NodePhysics::ContactListener final : public b2ContactListener {
public:
    explicit ContactListener(const NodePhysics& physics) : physics_(physics) {}

    void BeginContact(b2Contact* contact) override {
        Node* a = userData(contact->GetFixtureA()).node();
        Node* b = userData(contact->GetFixtureB()).node();
        if (a && b && physics_.contactHandler_) physics_.contactHandler_(*a, *b);
    }

private:
    // A reference to the owner, so a handler set after construction is still found.
    const NodePhysics& physics_;
};

NodePhysics::NodePhysics() : world_({0, 0}, kPointsPerMetre) {
    world_.setContactListener(std::make_unique<ContactListener>(*this));
    scheduleUpdate();
}

Body& NodePhysics::replaceBody(Node& node, b2BodyType type) {
    Pair fresh{&node, world_.createBody({.type = type, .at = node.position(), .allowSleep = false, .data = &node})};
    std::erase_if(pairs_, [&](const Pair& pair) { return pair.node == &node; });
    // The reference points into pairs_, so it holds only until a pair is next added or erased.
    return pairs_.emplace_back(std::move(fresh)).body;
}

void NodePhysics::setCircle(Node& node, float radius, const Material& material, Vec2 velocity) {
    Body& body = replaceBody(node, b2_dynamicBody);
    body.addCircle(radius, material);
    // `->` takes metres a second: 128 points a second becomes 2.
    body->SetLinearVelocity({velocity.x / kPointsPerMetre, velocity.y / kPointsPerMetre});
}

void NodePhysics::setEdgeBox(Node& node, Size size, float borderWidth, const Material& material) {
    Body& body = replaceBody(node, b2_staticBody);
    // The walls are centred on the edges. A size of 200 by 100 with a border of 4 puts them at x =
    // -100 and 100 and at y = -50 and 50, each reaching 2 points to either side of its edge.
    for (const float half : {-0.5f, 0.5f}) {
        body.addBox({.half = {borderWidth / 2, size.height / 2}, .centre = size.at(half, 0)}, material);
        body.addBox({.half = {size.width / 2, borderWidth / 2}, .centre = size.at(0, half)}, material);
    }
}

void NodePhysics::update(float seconds) {
    // This runs before the step, so bodies of nodes that the contact handler removed go at the
    // next update. A node must have a parent by the first update after it gets its body.
    std::erase_if(pairs_, [](const Pair& pair) { return !pair.node->parent(); });
    for (auto& [node, body] : pairs_) body.teleport(node->position(), -toRadians(node->rotation()));
    world_.step(seconds, 8, 3);
    world_.carryNodes();
}

void NodePhysics::draw(Renderer& renderer, const Pose& pose) const {
    world_.drawOutlines(renderer, pose.transform, color(), pose.opacity, 1);
}

}  // namespace engine
