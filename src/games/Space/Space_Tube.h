#pragma once

#include "games/common/Common.h"

namespace pelmora {

/// The distance between the mouths of the two tubes of a column that is not safe. Each tube rises by half of it.
float spaceBetweenTubes();

class SpaceTubeDelegate {
public:
    /// A tube has risen.
    virtual void willBeginShake() = 0;
    /// A tube has come to rest.
    virtual void moveFinished() = 0;

protected:
    ~SpaceTubeDelegate() = default;
};

/// A test tube, placed by its mouth. In each level it trembles, shoots up to the middle, and shakes.
class Space_Tube final : public Sprite {
public:
    Space_Tube(int column, SpaceTubeDelegate& delegate);

    int column() const { return column_; }
    bool isSafe() const { return safe_; }
    /// How far it stands above the height at which the level starts.
    float rise() const { return y() - startY_; }

    void setLevel(float startY, bool safe);
    void setShakesUp(bool up) { shakesUp_ = up; }
    void beginFallDown();

private:
    /// Towards the middle of the screen, which for its own player is up.
    void fall();
    void beginShake();

    int column_;
    SpaceTubeDelegate& delegate_;
    float startY_ = 0;
    bool safe_ = false;
    bool shakesUp_ = false;
};

}  // namespace pelmora
