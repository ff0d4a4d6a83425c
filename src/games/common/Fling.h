#pragma once

#include "games/common/Grips.h"
#include "games/common/Physics.h"

namespace pelmora {

/// Lets a finger pick a mokli up and drag it about within a zone. When the finger lifts or leaves the zone, the mokli
/// flies on with the speed it has; when the screen cancels the finger, it stays where it is. A second finger that picks
/// it up takes it over, until it lifts. All points are those of the mokli's parent, the layer that holds the world.
class Fling {
public:
    struct Rules {
        Rect zone;
        float maxForce;
        /// Whether a finger that lands there, inside the zone, gets hold of the mokli.
        std::function<bool(Vec2 point)> grabs;
        /// Metres a second past which a drag may not hurl the mokli within one step, or 0 for no such limit.
        float topSpeed = 0;
    };

    /// A soft body's ring is pulled along with its centre. The mokli and the bodies must outlive the fling.
    Fling(Node& mokli, World world, Rules rules, const Body& centre, std::span<const Body> ring = {});
    Fling(const Fling&) = delete;
    Fling& operator=(const Fling&) = delete;

    bool isHeld() const { return static_cast<bool>(centreJoint_); }
    bool isInZone() const { return rules_.zone.contains(centre_.position()); }
    /// Lets go, if it is held, and of every finger on it.
    void touchEnd();
    /// Where there is a top speed, a drag that a finger has outrun gains on it step by step, so the owner calls this
    /// once a frame.
    void catchUp();

private:
    bool takes(Vec2 point) const;
    void hold(Vec2 point);
    void follow(Vec2 point);
    void release(TouchId finger, bool lifted);
    void letGo();
    void aim();
    Vec2 ringTarget(size_t index, Vec2 point) const { return point + ring_[index].position() - centre_.position(); }

    World world_;
    Rules rules_;
    const Body& centre_;
    std::span<const Body> ring_;
    Body anchor_ = world_.createBody({.data = kScenery});
    Joint centreJoint_;
    std::vector<Joint> ringJoints_;
    Vec2 finger_;
    Vec2 grip_;            ///< where the finger took hold, from the centre
    bool behind_ = false;  ///< the drag is short of the finger
    Grips grips_;
    Listener listener_;
};

}  // namespace pelmora
