#pragma once

#include "games/common/Common.h"

namespace pelmora {

class MusicalChairs_Mokli;

class MusicalChairsMokliDelegate {
public:
    /// Whether that side may pick up a mokli now.
    virtual bool touchBegan(BallType side) = 0;
    virtual void touchEnded(MusicalChairs_Mokli& mokli) = 0;
    /// The screen took the finger: the mokli stays where it is and takes no stool, but the hand is free.
    virtual void touchCancelled(BallType side) = 0;

protected:
    ~MusicalChairsMokliDelegate() = default;
};

class MusicalChairs_Stool final : public Sprite {
public:
    MusicalChairs_Stool() : Sprite("MusicalChairs_Stool.png") {}

    bool isOccupied() const { return occupied_; }
    void setOccupied(bool occupied) { occupied_ = occupied; }

private:
    bool occupied_ = false;
};

/// A piece that can be dragged anywhere on the screen, until it has a seat.
class MusicalChairs_Mokli final : public Sprite {
public:
    static constexpr float kScale = 0.7f;

    MusicalChairs_Mokli(Picture picture, BallType side, MusicalChairsMokliDelegate& delegate);

    BallType side() const { return side_; }
    bool isSeated() const { return seated_; }
    void sitOn(MusicalChairs_Stool& stool);

    /// Does nothing once it is seated.
    void setTouchDelegate();
    void removeTouchDelegate();

private:
    void touchMoved(const Touch& touch);
    void shakeBody();

    BallType side_;
    MusicalChairsMokliDelegate& delegate_;
    bool seated_ = false;
    Listener listener_;
};

}  // namespace pelmora
