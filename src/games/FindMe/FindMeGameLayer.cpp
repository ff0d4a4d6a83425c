/*
 * Gives each player a clipped window on their half of the screen and puts a fresh puzzle area in
 * it for each game, to which startGame() then opens the touches.
 */
#include "games/FindMe/FindMeGameLayer.h"

#include "engine/scene/Clipping.h"

namespace pelmora {
namespace {

Ref<Node> windowOnHalf(BallType side) {
    constexpr float kGap = 2;  // on either side of the middle line, under the glass
    constexpr float kBorder = 2;
    const auto [width, middle] = screenAt(1, 0.5f);
    // With the middle at 240, red's window runs from 0 to 238 and blue's from 242 to 480.
    const Rect half{{0, isRed(side) ? 0 : middle + kGap}, {width, middle - kGap}};
    return make<ClippingNode>(make<BoxShape>(half, kBorder));
}

}  // namespace

FindMeGameLayer::FindMeGameLayer() {
    addGlassDivider(*this, 2);
}

void FindMeGameLayer::startGame() {
    for (const auto& area : areas_) area->onGameStart();
}

void FindMeGameLayer::deleteLastGame() {
    for (auto& window : windows_) discard(window);
}

void FindMeGameLayer::refreshNewGame() {
    for (const BallType side : kSides) {
        windows_[side] = add(windowOnHalf(side), {.tag = 266 + indexOf(side)});
        // Only the area is turned towards its player; the window around it stays in screen
        // coordinates, where its half was measured.
        areas_[side] = windows_[side]->add(make<FindMeArea>(side, *this), {.rotation = facing(side)});
    }
}

}  // namespace pelmora
