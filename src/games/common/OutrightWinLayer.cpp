/*
 * Ends a round at its first reported win and shows the result, at once or after a delay; a reset
 * opens the next round.
 */
#include "games/common/OutrightWinLayer.h"

namespace pelmora {

bool OutrightWinLayer::init() {
    GameBaseLayer::init();
    refreshNewGame();
    return true;
}

void OutrightWinLayer::gameOver(BallType winner) {
    // The exchange yields the old flag, so a second win stops here.
    if (std::exchange(decided_, true)) return;
    stopPlay();
    playEffect("fx7.mp3");
    const auto showResult = [this, winner] { showGameOverLayer(winnerIs(winner)); };
    if (resultDelay_ > 0) {
        run(sequence(delay(resultDelay_), showResult));
    } else {
        showResult();
    }
}

void OutrightWinLayer::resetGame() {
    decided_ = false;
    GameBaseLayer::resetGame();
}

}  // namespace pelmora
