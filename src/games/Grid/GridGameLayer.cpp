/*
 * Passes each call of the game on to both players' areas, each turned to face its own player.
 */
#include "games/Grid/GridGameLayer.h"

namespace pelmora {

GridGameLayer::GridGameLayer() {
    for (const BallType side : kSides) areas_[side] = add(make<GridGameArea>(side, *this), {.rotation = facing(side)});
}

void GridGameLayer::refreshNewGame() {
    // Drawn once for both areas, so the rivals race to the same goal: 20, 25 or 30.
    const int goal = 20 + 5 * randomBelow(3);
    for (const auto& area : areas_) area->setGoal(goal);
}

void GridGameLayer::startGame() {
    for (const auto& area : areas_) area->start();
}

void GridGameLayer::stopPlay() {
    for (const auto& area : areas_) area->reset();
}

}  // namespace pelmora
