/*
 * Gives a mokli a round body that can be flung, and asks the delegate to remove it once it is off
 * the screen and not held.
 */
#include "games/ShootBasket/ShootBasket_Ball.h"

namespace pelmora {
namespace {

constexpr float kScale = 0.6f;
constexpr float kDragForce = 10000;

}  // namespace

ShootBasket_Ball::ShootBasket_Ball(const World& world, BallType side, int kind, const Rect& zone, Vec2 position,
                                   ShootBasketBallDelegate& delegate)
    : Sprite(mokliPicture(side, kind + 1)),
      delegate_(delegate),
      body_(world.createBody({.type = b2_dynamicBody, .at = position, .data = this})),
      fling_(*this, world, {zone, kDragForce, [this](Vec2 point) { return !scored_ && reach().contains(point); }},
             body_) {
    setPosition(position);
    setScale(kScale);
    // The body matches the picture as drawn, while touches use the unscaled box. Kinds 0, 1 and 2
    // get densities 2, 2.2 and 2.4.
    body_.addCircle(width() / 2 * kScale,
                    {.density = 2 + 0.2f * static_cast<float>(kind), .friction = 0.8f, .restitution = 0.2f});
    scheduleUpdate();
}

void ShootBasket_Ball::update(float /*seconds*/) {
    const Rect box = reach();
    // The top is not tested, as the ceiling stops balls there.
    const bool offScreen = box.right() < 0 || box.left() > screenSize().width || box.top() < 0;
    if (offScreen && !fling_.isHeld()) delegate_.removeBall(*this);
}

}  // namespace pelmora
