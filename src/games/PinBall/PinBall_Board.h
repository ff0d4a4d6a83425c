#pragma once

#include "games/PinBall/PinBall_BlobSprite.h"

namespace pelmora {

/// A paddle, centred on its player's edge. A finger anywhere in that half drags it left and right.
class PinBall_Board final : public PinBall_BlobSprite {
public:
    PinBall_Board(const World& world, const Body& ground, BallType side);

    void startGame() { scheduleUpdate(); }
    void setTouchDelegate();
    void removeTouchDelegate();

    void update(float seconds) override;

private:
    bool grab(Vec2 point);
    void letGo();
    void pull();

    const Body& ground_;
    Joint drag_;
    Vec2 finger_;
    Vec2 grip_;  ///< where the finger took hold, from the centre
    Listener touches_;
};

}  // namespace pelmora
