#pragma once

#include "games/common/Common.h"
#include "games/common/Physics.h"

namespace pelmora {

class Flappy_Ball_Delegate {
public:
    virtual void changeSideObstacles() = 0;
    virtual void gameOver(BallType winner) = 0;
    virtual bool getIsGameOver() const = 0;
    virtual void stopGameBalls() = 0;

protected:
    ~Flappy_Ball_Delegate() = default;
};

/// A player's mokli. It flies from wall to wall and falls towards its own player, and passes through the rival's.
class Flappy_Ball final : public Sprite {
public:
    /// The collision category of spikes and walls, which has a bit for each side's mask.
    static constexpr uint16_t kObstacles = 0x0006;

    /// It hangs still until its first jump.
    Flappy_Ball(const World& world, BallType side, Flappy_Ball_Delegate& delegate);

    void jump();
    void stop();
    void followBody() { setPosition(body_.position()); }

    void hitWall();
    void hitSpike();

private:
    /// Metres a second, as its own player sees them.
    void fly(float upward);
    void playTailEffect();
    void tailEffect();
    std::string tailFile() const { return fmt::format("FlappyParticle_{}.plist", numberOf(side_)); }

    BallType side_;
    Flappy_Ball_Delegate& delegate_;
    Body body_;
    bool headsRight_ = true;  // as its own player sees it
};

}  // namespace pelmora
