#pragma once

#include "games/PinBall/PinBall_BlobSprite.h"

namespace pelmora {

class PinBallDelegate {
public:
    virtual void gameOver(Winner winner) = 0;

protected:
    ~PinBallDelegate() = default;
};

/// The ball. It wears the colour of whoever played it last, never slows down, and reports when it has left the table.
class PinBall_Ball final : public PinBall_BlobSprite {
public:
    PinBall_Ball(const World& world, BallType server, PinBallDelegate& delegate);

    /// Serves, away from the server.
    void startGame();
    void changeBallColor(BallType side);

    void update(float seconds) override;

private:
    void keepPace();
    void playEffect();

    BallType server_;
    PinBallDelegate& delegate_;
    PerSide<Picture> pictures_{{"PinBall_Ball_1.png", "PinBall_Ball_2.png"}};
    bool hushed_ = false;
};

}  // namespace pelmora
