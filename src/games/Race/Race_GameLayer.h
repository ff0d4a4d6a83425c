#pragma once

#include "engine/ui/Button.h"
#include "games/common/Common.h"

namespace pelmora {

/// The two players steer one vehicle along three lanes, red downwards and blue upwards. Obstacles passed and coins
/// taken score, ever faster, until the first crash.
class Race_GameLayer final : public GameBaseLayer {
public:
    Race_GameLayer() : GameBaseLayer(FallType::Vertical) {}

    bool init() override;

private:
    /// One screen's width of road. Two of them leapfrog each other.
    struct Segment {
        Ref<Layer> layer;
        std::vector<Ref<Sprite>> obstacles;
        std::vector<Ref<Sprite>> coins;
    };

    void setTouchDelegate() override { enableButtons(!crashed_); }
    void removeTouchDelegate() override { enableButtons(false); }
    void startGame() override { schedule(&Race_GameLayer::tick); }
    void refreshNewGame() override;

    void addButton(BallType side);
    void enableButtons(bool enabled);
    void steer(BallType side);
    float laneY(int lane) const;

    void generateCoinsAndObstacles(Segment& segment, bool first);
    void fillColumn(Segment& segment, float x);
    void addItem(Segment& segment, bool coin, float x, int lane);

    void tick(float seconds);
    void checkContact();
    void checkObstacles(const Segment& segment);
    void checkCoins(const Segment& segment);
    void addScore(int points);
    void crash(Sprite& obstacle);
    void gameOver();

    SpriteSheets sheets_{"RaceImages.plist"};
    Ref<Sprite> road_;
    Ref<Sprite> vehicle_;
    std::array<Segment, 2> segments_;
    PerSide<Ref<ScoreLabel>> scoreLabels_;
    PerSide<Ref<Button>> buttons_;
    int lane_ = 0;     // from the bottom
    float speed_ = 0;  // points a second
    int score_ = 0;
    bool crashed_ = false;
};

}  // namespace pelmora
