/*
 * Keeps two halves in step: both start together, and the first to report an end stops both.
 */
#include "games/ShootBasket/ShootBasket_GameLayer.h"

namespace pelmora {

bool ShootBasket_GameLayer::init() {
    GameBaseLayer::init();
    for (const BallType side : kSides) areas_[side] = add(make<ShootBasket_AreaLayer>(side, *this));
    refreshNewGame();
    return true;
}

void ShootBasket_GameLayer::refreshNewGame() {
    ShootBasket_AreaLayer::Kinds kinds;
    // Both halves get the same row of kinds, so neither player has the heavier balls.
    for (int& kind : kinds) kind = randomBelow(ShootBasket_Ball::kKinds);
    for (const auto& area : areas_) area->setKinds(kinds);
}

void ShootBasket_GameLayer::startGame() {
    for (const auto& area : areas_) area->startGame();
}

void ShootBasket_GameLayer::removeTouchDelegate() {
    for (const auto& area : areas_) area->removeTouchDelegate();
}

void ShootBasket_GameLayer::gameOver() {
    // Ending both halves first freezes the goals that setGameScore compares a second later.
    for (const auto& area : areas_) area->gameOver();
    playEffect("fx7.mp3");
    scheduleOnce(&ShootBasket_GameLayer::setGameScore, 1);
}

void ShootBasket_GameLayer::setGameScore() {
    showGameOverLayer(higherOf({areas_.red()->goals(), areas_.blue()->goals()}));
}

void ShootBasket_GameLayer::deleteLastGame() {
    for (const auto& area : areas_) area->deleteLastGame();
}

void ShootBasket_GameLayer::quitGame() {
    // Without this a pending setGameScore could still show the result after the player has quit.
    unscheduleAll();
    deleteLastGame();
}

}  // namespace pelmora
