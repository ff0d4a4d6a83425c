/*
 * Builds an area for each side in refreshNewGame, turned to face its player, starts both together
 * and passes the side that reports its target to gameOver; the areas must exist before startGame.
 */
#include "games/TouchShrink/TouchShrinkGameLayer.h"

#include "games/common/Splat.h"

namespace pelmora {
namespace {

constexpr float kResultDelay = 0.1f;

}  // namespace

TouchShrinkGameLayer::TouchShrinkGameLayer() : OutrightWinLayer(kResultDelay) {
    addGlassDivider(*this, 2);
    preloadSplats();
}

void TouchShrinkGameLayer::startGame() {
    for (const auto& area : areas_) area->generateMokli();
}

void TouchShrinkGameLayer::deleteLastGame() {
    for (auto& area : areas_) discard(area);
}

void TouchShrinkGameLayer::refreshNewGame() {
    for (const BallType side : kSides) {
        areas_[side] = add(make<TouchShrinkArea>(side, *this), {.rotation = facing(side)});
    }
}

}  // namespace pelmora
