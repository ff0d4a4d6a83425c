#pragma once

#include "games/common/Common.h"

namespace pelmora {

/// A pivot with a mokli that swings round it on a rope: the shorter the rope, the faster. Red's starts hanging down
/// and blue's pointing up.
class RopeSwing final : public Node {
public:
    explicit RopeSwing(BallType side);

    /// Hidden, unturned and let go.
    void reset();
    /// Shows the mokli at the end of the whole rope.
    void start();
    void setReeling(bool reeling) { reeling_ = reeling; }
    /// One frame of reeling and turning.
    void advance();

    /// In the parent's space, and somewhat larger than the mokli is drawn.
    Rect hitBox() const;

private:
    void setLength(float length);

    float outwards_;  // the sign of y along the rope
    bool reeling_ = false;
    Ref<Sprite> rope_;
    Ref<Sprite> mokli_;
};

}  // namespace pelmora
