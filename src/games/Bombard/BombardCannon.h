#pragma once

#include <map>

#include "games/common/Common.h"
#include "games/common/LeadingFinger.h"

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

    void update(float seconds) override;

private:
    void setTouchDelegate();
    void removeTouchDelegate();
    void aim(TouchId finger, Vec2 point);
    void reload(float seconds);
    void fire();

    Ref<Sprite> shell_;
    Ref<Sprite> barrel_;
    Ref<Sprite> muzzle_;  // lights up as the next shot comes near
    /// Each finger's own, so that a step of one is never measured from where another is.
    std::map<TouchId, Vec2> lastTouches_;
    LeadingFinger<float> leader_;  // the barrel's new rotation, offered by the degrees it turns
    Listener touches_;
};

}  // namespace pelmora
