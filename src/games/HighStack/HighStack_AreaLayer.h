#pragma once

#include "games/HighStack/HighStack_Board.h"
#include "games/common/ClockStrip.h"
#include "games/common/Common.h"
#include "games/common/Physics.h"

namespace pelmora {

class HighStack_AreaLayerDelegate {
public:
    virtual void setGameScore(int points, BallType side) = 0;

protected:
    ~HighStack_AreaLayerDelegate() = default;
};

/// One player's half, laid out as red sees it. A bottle swings to and fro, a tap drops its mokli, and three in a stack
/// are a point. When its clock has run out it reports the points.
class HighStack_AreaLayer final : public Layer, public HighStack_BoardDelegate {
public:
    HighStack_AreaLayer(BallType side, HighStack_AreaLayerDelegate& delegate);

    void startGame();
    void touched();
    void deleteLastGame();

private:
    void createWalls();
    void setUI();
    void tick(float seconds);

    void createBase();
    HighStack_Board& createNewBlob(Vec2 position);
    Picture ballPicture() const;
    void prepareDrop();
    void createBottle();
    void createBottleBody();
    void createBall();
    void moveBottle();
    void freezeBottle();

    void nextRound() override;
    void scoreStack();
    void cleanLastRound();
    void removeBlob(HighStack_Board& blob);
    void setPlayerScore(int points);

    void startGameTimes();
    void gameOver();
    void recordPoints();

    BallType side_;
    HighStack_AreaLayerDelegate& delegate_;

    World world_ = makeWorld({0, -6});
    Body ground_;
    Body bottleBody_;                          // only during a drop
    std::vector<Ref<HighStack_Board>> stack_;  // bottom first

    Ref<Sprite> bottle_;
    Ref<Sprite> heldBall_;
    Ref<ScoreLabel> scoreLabel_;
    Ref<ClockStrip> clock_;

    int variant_ = 1;
    int points_ = 0;
    float level_ = 0;  // the bottle's speed
    bool swingsLeft_ = randomBit();
    bool locked_ = true;
    bool over_ = false;
};

}  // namespace pelmora
