#include "games/Grid/GridGameLayer.h"

namespace pelmora {

bool GridGameLayer::init() {
    GameBaseLayer::init();
    for (const BallType side : kSides) areas_[side] = add(make<GridGameArea>(side, *this), {.rotation = facing(side)});
    refreshNewGame();
    return true;
}

void GridGameLayer::refreshNewGame() {
    const int goal = 20 + 5 * randomBelow(3);
    for (const auto& area : areas_) area->setGoal(goal);
}

void GridGameLayer::startGame() {
    for (const auto& area : areas_) area->start();
}

void GridGameLayer::gameOver(Winner winner) {
    playEffect("fx7.mp3");
    showGameOverLayer(winner);
    for (const auto& area : areas_) area->reset();
}

}  // namespace pelmora
