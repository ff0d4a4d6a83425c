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
    void update(float seconds) override;

    int face_;
    FindMeMokliDelegate& delegate_;
    Vec2 velocity_;  // the last step of the drag, dying away
    Listener touches_;
};

}  // namespace pelmora
