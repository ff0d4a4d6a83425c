#pragma once

#include "games/common/Physics.h"

namespace pelmora {

/// Lets a finger pick a mokli up and drag it about within a zone. When the finger lifts or leaves the zone, the mokli
/// flies on with the speed it has. All points are those of the mokli's parent, the layer that holds the world.
class Fling {
public:
    struct Rules {
        Rect zone;
        float maxForce;
        /// Whether a finger that lands there, inside the zone, gets hold of the mokli.
        std::function<bool(Vec2 point)> grabs;
    };

    /// A soft body's ring is pulled along with its centre. The mokli and the bodies must outlive the fling.
    Fling(Node& mokli, World world, Rules rules, const Body& centre, std::span<const Body> ring = {});
    Fling(const Fling&) = delete;
    Fling& operator=(const Fling&) = delete;

    bool isHeld() const { return static_cast<bool>(centreJoint_); }
    bool isInZone() const { return rules_.zone.contains(centre_.position()); }
    /// Lets go, if it is held.
    void touchEnd();

private:
    bool grab(Vec2 point);
    void follow(Vec2 point);
    Vec2 ringTarget(size_t index, Vec2 point) const { return point + ring_[index].position() - centre_.position(); }

    World world_;
    Rules rules_;
    const Body& centre_;
    std::span<const Body> ring_;
    Body anchor_ = world_.createBody({.data = kScenery});
    Joint centreJoint_;
    std::vector<Joint> ringJoints_;
    Listener listener_;
};

}  // namespace pelmora
