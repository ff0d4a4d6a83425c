#pragma once

#include "games/common/Common.h"
#include "games/common/Fling.h"

namespace pelmora {

class LightUp_Ball;

class LightUpDelegate {
public:
    /// The mokli is out of play, one way or the other.
    virtual void removeBall(LightUp_Ball& ball, bool caught) = 0;

protected:
    ~LightUpDelegate() = default;
};

/// A mokli to fling at the cage. Once out of its zone it has three seconds to get caught, and otherwise it bursts.
class LightUp_Ball final : public Sprite {
public:
    // Collision categories. Only those who are caught feel the gates.
    static constexpr uint16_t kSolid = 0x0002;
    static constexpr uint16_t kGates = 0x0004;

    LightUp_Ball(const World& world, BallType side, const Rect& zone, Vec2 position, LightUpDelegate& delegate);

    void removeTouchDelegate() { fling_.touchEnd(); }
    /// Shuts it in. Does nothing to one that has already burst.
    void capture();

    /// A hard hit on the cage, which it takes a second to get over.
    void playEffect();
    void disableEffect() { dazed_ = true; }

    void update(float seconds) override;

private:
    enum class State { InZone, Flying, Caught, Burst };

    void createBall(const World& world, Vec2 position);
    void removeSelf();
    void removeBall() { delegate_.removeBall(*this, state_ == State::Caught); }

    BallType side_;
    LightUpDelegate& delegate_;
    Body body_;
    Fling fling_;
    State state_ = State::InZone;
    float flightSeconds_ = 0;
    bool dazed_ = false;
};

}  // namespace pelmora
