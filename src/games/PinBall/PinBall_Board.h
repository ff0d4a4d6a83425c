#pragma once

#include "games/PinBall/PinBall_BlobSprite.h"
#include "games/common/Grips.h"

namespace pelmora {

/// A paddle, centred on its player's edge. The newest finger down in that half drags it left and right.
class PinBall_Board final : public PinBall_BlobSprite {
public:
    PinBall_Board(const World& world, const Body& ground, BallType side);

    void startGame() { scheduleUpdate(); }
    void setTouchDelegate();
    void removeTouchDelegate();

    void update(float seconds) override;

private:
    bool reaches(Vec2 point) const;
    void grab(Vec2 point);
    void release(TouchId finger, bool lifted);
    void letGo();
    void pull();

    const Body& ground_;
    Joint drag_;
    Vec2 finger_;
    Vec2 grip_;  ///< where the finger took hold, from the centre
    Grips grips_;
    Listener touches_;
};

}  // namespace pelmora
