#pragma once

#include "games/common/Common.h"

namespace pelmora {

/// A player's cannon, laid out as red sees the screen. It fires by itself; the player only swings the barrel.
class BombardCannon final : public Node {
public:
    explicit BombardCannon(BallType side);

    void startRound();
    void endRound();
    /// Sends the shell home, where it waits for the next shot.
    void ceaseFire();
    Vec2 getShellPosition() const { return shell_->position(); }

private:
    void setTouchDelegate();
    void removeTouchDelegate() { touches_.reset(); }
    void aim(Vec2 finger);
    void reload(float seconds);
    void fire();

    Ref<Sprite> shell_;
    Ref<Sprite> barrel_;
    Ref<Sprite> muzzle_;  // lights up as the next shot comes near
    Vec2 lastTouch_;
    Listener touches_;
};

}  // namespace pelmora
