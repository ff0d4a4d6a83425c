#pragma once

#include "games/blob/SoftBody.h"
#include "games/common/Fling.h"

namespace pelmora {

class CurlingBallDelegate {
public:
    /// A stone has come to rest.
    virtual void next() = 0;

protected:
    ~CurlingBallDelegate() = default;
};

/// A soft stone. It can be picked up until it has left its thrower's zone, and after that it reports when it stops.
/// Like every soft body it stays at its layer's origin and draws itself where its bodies are.
class Curling_Ball final : public Node, public SoftBody {
public:
    static constexpr int kKinds = 3;

    static float getBallSize();
    /// Kinds count from 1.
    static Picture pictureOf(BallType side, int kind);

    Curling_Ball(const World& world, BallType side, Picture picture, const Rect& zone, Vec2 start,
                 CurlingBallDelegate& delegate);

    BallType side() const { return side_; }
    Vec2 centre() const { return centre_.position(); }
    bool hasLeftZone() const { return leftZone_; }
    /// Whether it is moving, in which case it will report when it stops.
    bool checkActive();

    void update(float seconds) override;
    std::string_view pictureName() const override { return picture_.name(); }
    Rect extent() const override { return Rect::around(centre(), Size{2, 2} * getBallSize()); }
    std::vector<Vec2> ringCentres() const override { return centresOf(ring_); }

private:
    void initBlob(const World& world, Vec2 start);
    bool containTouch(Vec2 point) const { return !leftZone_ && !fling_.isHeld() && extent().contains(point); }
    /// Halts a stone that only creeps. False while it is faster than that.
    bool settle();
    void draw(Renderer& renderer, const Pose& pose) const override;

    BallType side_;
    Picture picture_;
    CurlingBallDelegate& delegate_;
    Body centre_;
    std::array<Body, 18> ring_;
    Fling fling_;
    bool leftZone_ = false;
};

}  // namespace pelmora
