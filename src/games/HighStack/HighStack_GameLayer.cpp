/*
 * Starts and clears both halves together, hands touches to them and compares their points at the
 * end.
 */
#include "games/HighStack/HighStack_GameLayer.h"

namespace pelmora {

HighStack_GameLayer::HighStack_GameLayer() : GameBaseLayer(FallType::Vertical) {
    for (const BallType side : kSides) {
        areas_[side] = add(make<HighStack_AreaLayer>(side, *this), {.at = seenBy(side, {}), .rotation = facing(side)});
    }
}

void HighStack_GameLayer::setTouchDelegate() {
    touches_ = listenToAll({.began = [this](std::span<const Touch> touches) {
        // Only the first touch of a batch counts, and its height on the screen picks the half.
        areas_[touches.front().location.y > screenCentre().y ? BallType::Blue : BallType::Red]->touched();
    }});
}

void HighStack_GameLayer::startGame() {
    for (const auto& area : areas_) area->startGame();
}

void HighStack_GameLayer::deleteLastGame() {
    for (const auto& area : areas_) area->deleteLastGame();
}

void HighStack_GameLayer::setGameScore(int points, BallType side) {
    points_[side] = points;
    // The first report just waits for the second. An optional tells a score of 0 from no report
    // yet.
    if (points_.red() && points_.blue()) showGameOverLayer(higherOf({*points_.red(), *points_.blue()}));
}

}  // namespace pelmora
