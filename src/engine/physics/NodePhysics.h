#pragma once

#include "engine/physics/World.h"

namespace engine {

/// A world that looks after itself, for a scene that would rather deal in nodes than in bodies. While it is on stage it
/// steps, keeps each node and its body together, whichever of them moved, and draws the bodies' outlines. A body lasts
/// until its node has no parent. All is in points, in the space that this node and the others share.
class NodePhysics final : public Node {
public:
    static constexpr Material kDefaultMaterial{.density = 0.1f, .friction = 0.5f, .restitution = 0.5f};

    NodePhysics();

    // Each of these gives a node a body in place of the one that it had.

    void setCircle(Node& node, float radius, const Material& material, Vec2 velocity = {});
    /// Four fixed walls around the node's position.
    void setEdgeBox(Node& node, Size size, float borderWidth, const Material& material);

    /// Called when two bodies begin to touch. It may remove their nodes, but give none a body.
    void onContact(std::function<void(Node&, Node&)> handler) { contactHandler_ = std::move(handler); }

    void update(float seconds) override;

private:
    class ContactListener;
    struct Pair {
        Ref<Node> node;
        Body body;
    };

    Body& replaceBody(Node& node, b2BodyType type);
    void draw(Renderer& renderer, const Pose& pose) const override;

    World world_;
    std::vector<Pair> pairs_;
    std::function<void(Node&, Node&)> contactHandler_;
};

}  // namespace engine
