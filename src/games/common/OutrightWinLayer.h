#pragma once

#include "games/common/Common.h"

namespace pelmora {

/// A battle without a draw. The first win that is reported decides the round, whatever goes on happening after it.
class OutrightWinLayer : public GameBaseLayer {
public:
    /// Also lays out the first round.
    bool init() override;

protected:
    /// The result shows so many seconds after the win.
    explicit OutrightWinLayer(float resultDelay = 0) : GameBaseLayer(FallType::Vertical), resultDelay_(resultDelay) {}

    void gameOver(BallType winner);
    /// The round has just been decided.
    virtual void stopPlay() {}

private:
    void resetGame() final;

    float resultDelay_;
    bool decided_ = false;
};

}  // namespace pelmora
