#pragma once

#include "games/common/Common.h"
#include "games/common/Fling.h"

namespace pelmora {

class ShootBasket_Ball;

class ShootBasketBallDelegate {
public:
    /// The ball has left the screen.
    virtual void removeBall(ShootBasket_Ball& ball) = 0;

protected:
    ~ShootBasketBallDelegate() = default;
};

/// A mokli to lob into the flask. It can be picked up inside the zone, again and again, until it has scored.
class ShootBasket_Ball final : public Sprite {
public:
    /// Kinds count from 0, and each is a little heavier than the one before.
    static constexpr int kKinds = 3;

    ShootBasket_Ball(const World& world, BallType side, int kind, const Rect& zone, Vec2 position,
                     ShootBasketBallDelegate& delegate);

    void touchEnd() { fling_.touchEnd(); }

    bool hasScored() const { return scored_; }
    void score() { scored_ = true; }
    bool isQuiet() const { return quiet_; }
    void disableEffect() { quiet_ = true; }

    void update(float seconds) override;

private:
    /// The picture's box before it is scaled down, which makes a generous target.
    Rect reach() const { return Rect::around(position(), size()); }

    ShootBasketBallDelegate& delegate_;
    Body body_;
    Fling fling_;
    bool scored_ = false;
    bool quiet_ = false;
};

}  // namespace pelmora
