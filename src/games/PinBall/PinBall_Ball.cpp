/*
 * Serves the ball, holds its speed within limits on every update and watches for it to pass the
 * top or bottom edge. Leaving ends the updates and then names the winner, so a ball reports once
 * per serve.
 */
#include "games/PinBall/PinBall_Ball.h"

#include "games/common/Common.h"

namespace pelmora {
namespace {

// Metres a second, along each axis.
constexpr float kTopSpeed = 10;
constexpr float kLeastVerticalSpeed = 8;

constexpr float kHushSeconds = 0.4f;

}  // namespace

PinBall_Ball::PinBall_Ball(const World& world, BallType server, PinBallDelegate& delegate)
    : PinBall_BlobSprite(world, screenCentre(), {}, BallType::Neutral), server_(server), delegate_(delegate) {
    // Set here because pictures_ does not exist yet while the base class is being built.
    setPicture(pictures_[server]);
}

void PinBall_Ball::startGame() {
    getCenterBody()->SetLinearVelocity({0, isRed(server_) ? kLeastVerticalSpeed : -kLeastVerticalSpeed});
    scheduleUpdate();
}

void PinBall_Ball::update(float /*seconds*/) {
    keepPace();
    const float y = centre().y;
    if (y >= 0 && y <= screenSize().height) return;
    unscheduleUpdate();
    delegate_.gameOver(y > 0 ? Winner::Red : Winner::Blue);
}

// Each axis is limited by itself and keeps its direction: (12, -3) becomes (10, -8). A vertical
// speed of 0 becomes 8 upwards.
void PinBall_Ball::keepPace() {
    const b2Vec2 velocity = getCenterBody()->GetLinearVelocity();
    const float vertical = std::clamp(std::abs(velocity.y), kLeastVerticalSpeed, kTopSpeed);
    getCenterBody()->SetLinearVelocity(
        {std::clamp(velocity.x, -kTopSpeed, kTopSpeed), velocity.y < 0 ? -vertical : vertical});
}

void PinBall_Ball::changeBallColor(BallType side) {
    playEffect();
    setPicture(pictures_[side]);
}

void PinBall_Ball::playEffect() {
    // Touches in quick succession make one sound, though each still sets the colour.
    if (std::exchange(hushed_, true)) return;
    pelmora::playEffect("fx10.mp3");
    run(sequence(delay(kHushSeconds), [this] { hushed_ = false; }));
}

}  // namespace pelmora
