#pragma once

#include "games/common/Common.h"

namespace pelmora {

class FindMeMokli;

class FindMeMokliDelegate {
public:
    /// A finger has let go of the mokli.
    virtual void checkTouchedMokli(const FindMeMokli& mokli) = 0;

protected:
    ~FindMeMokliDelegate() = default;
};

/// A mokli that can be picked up, dragged and flung about the lower half of its parent.
class FindMeMokli final : public Sprite {
public:
    FindMeMokli(int face, BallType side, FindMeMokliDelegate& delegate);

    int face() const { return face_; }
    void addTouchListener();
    void removeTouchListener() { touches_.reset(); }

private:
    bool pickUp(const Touch& touch);
    void drag(const Touch& touch);
    void letGo();
    void putDown();
    void update(float seconds) override;
    void comeBackWithinReach(Vec2 end, float seconds);
    /// How near its middle a finger picks it up.
    float radius() const { return width() * scale().x / 2; }

    int face_;
    FindMeMokliDelegate& delegate_;
    Vec2 velocity_;  // the last step of the drag, dying away
    bool held_ = false;
    Listener touches_;
};

}  // namespace pelmora
