#pragma once

#include "games/PinBall/PinBall_Ball.h"
#include "games/PinBall/PinBall_Board.h"
#include "games/common/Common.h"
#include "games/common/Physics.h"

namespace pelmora {

/// Table tennis between two side walls: whoever lets the ball past their paddle loses. The serve alternates.
class PinBall_GameLayer final : public GameBaseLayer, public PinBallDelegate {
public:
    PinBall_GameLayer();

    void changeColor(BallType side) { ball_->changeBallColor(side); }

private:
    void setTouchDelegate() override;
    void removeTouchDelegate() override;
    void startGame() override;
    void quitGame() override;
    void deleteLastGame() override;
    void refreshNewGame() override;
    void resetGame() override;
    void gameOver(Winner winner) override;

    void tick(float seconds) { stepFinely(world_, seconds); }

    World world_ = makeWorld();
    Body ground_ = world_.createBody();
    BallType server_ = randomBit() ? BallType::Red : BallType::Blue;
    PerSide<Ref<PinBall_Board>> paddles_;
    Ref<PinBall_Ball> ball_;
};

}  // namespace pelmora
