#pragma once

#include "games/Flappy/Flappy_Ball.h"
#include "games/Flappy/Flappy_Obstacle.h"
#include "games/common/OutrightWinLayer.h"

namespace pelmora {

/// Each player taps to keep a mokli aloft between rows of spikes. With every bounce new spikes slide in from the
/// sides, ever more of them, and the first to touch one loses.
class Flappy_GameLayer final : public OutrightWinLayer, public Flappy_Ball_Delegate {
public:
    Flappy_GameLayer();

private:
    enum class State { Waiting, Flying, Over };

    void setTouchDelegate() override;
    void removeTouchDelegate() override { touches_.reset(); }
    void refreshNewGame() override;
    void stopPlay() override;
    void draw(Renderer& renderer, const Pose& pose) const override;

    void changeSideObstacles() override;
    void gameOver(BallType winner) override { OutrightWinLayer::gameOver(winner); }
    bool getIsGameOver() const override { return state_ == State::Over; }
    void stopGameBalls() override;

    void tick(float seconds);
    bool tapped(BallType half);
    void generateObstacles();
    void generateSideObstacles();
    Ref<Flappy_Obstacle> addSpike(Flappy_Obstacle_Type type, Vec2 position);
    void apearSideObstacles();
    void disapearSideObstacles();

    SpriteSheets sheets_{"FlappyImages.plist", "GameCharacter.plist"};
    Size spikeSize_ = Picture(Flappy_Obstacle::kPicture).size();
    World world_ = makeWorld({0, -14});
    Body boundary_ = world_.createBody({.data = kScenery});
    PerSide<Ref<Flappy_Ball>> balls_;
    std::vector<Ref<Flappy_Obstacle>> sideSpikes_;
    State state_ = State::Waiting;
    int bounces_ = 0;
    Listener touches_;
};

}  // namespace pelmora
