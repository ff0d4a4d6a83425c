/*
 * Flies one player's mokli as a Box2D circle whose position the sprite copies. Directions are
 * reckoned as the player sees them, and signOf() turns velocity and gravity over for blue, so one
 * set of numbers serves both. jump() sets the ball flying and falling, hitWall() and hitSpike()
 * are called from contacts during the physics step, and stop() takes away speed, gravity, actions
 * and trail.
 */
#include "games/Flappy/Flappy_Ball.h"

#include "engine/scene/Particles.h"

namespace pelmora {
namespace {

constexpr float kScale = 0.8f;
constexpr float kCruisingSpeed = 5;  // metres a second
constexpr float kJumpSpeed = 9;

/// Turns one player's directions into the screen's.
float signOf(BallType side) {
    return isRed(side) ? 1 : -1;
}

}  // namespace

Flappy_Ball::Flappy_Ball(const World& world, BallType side, Flappy_Ball_Delegate& delegate)
    : Sprite(fmt::format("character_{}.png", lowerNameOf(side))),
      side_(side),
      delegate_(delegate),
      body_(world.createBody({.type = b2_dynamicBody,
                              .at = seenBy(side, screenAt(0.5f, 0.45f)),
                              .fixedRotation = true,
                              .allowSleep = false,
                              .data = this})) {
    ParticleSystem::preload(tailFile());
    setScale(kScale);
    setRotation(facing(side));
    const uint16_t mask = isRed(side) ? 0x0002 : 0x0004;
    body_.addCircle(width() / 2 * kScale,
                    {.density = 0.5f * sizeScale(), .friction = 0.8f, .restitution = 0.2f, .mask = mask});
    followBody();
    stop();
}

void Flappy_Ball::fly(float upward) {
    // Red heading right with 9 upward gets (5, 9) and blue gets (-5, -9), the same flight seen
    // from the other end.
    body_->SetLinearVelocity(signOf(side_) * b2Vec2(headsRight_ ? kCruisingSpeed : -kCruisingSpeed, upward));
}

void Flappy_Ball::jump() {
    playEffect(isRed(side_) ? "fx11.mp3" : "fx12.mp3");
    fly(kJumpSpeed);
    // The world pulls towards red's end, so a scale of -1 makes blue fall up the screen. Until the
    // first jump it is 0.
    body_->SetGravityScale(signOf(side_));
    playTailEffect();
}

void Flappy_Ball::stop() {
    body_->SetLinearVelocity({0, 0});
    body_->SetGravityScale(0);
    stopActions();
    removeChildren();
}

void Flappy_Ball::hitWall() {
    if (delegate_.getIsGameOver()) return;  // a wall met in the very step that froze the balls must not relaunch one
    headsRight_ = !headsRight_;
    fly(0);
    if (isRed(side_)) return;  // the two bounce together, so one of them speaks for both
    playEffect("fx13.mp3");
    delegate_.changeSideObstacles();
}

void Flappy_Ball::hitSpike() {
    playEffect("fx16.mp3");
    if (delegate_.getIsGameOver()) return;
    // This has to come before the blink, because it calls stop() on both balls, which would cancel
    // an action already running.
    delegate_.stopGameBalls();
    run(sequence(blink(1, 3), [this] { delegate_.gameOver(rivalOf(side_)); }));
}

void Flappy_Ball::playTailEffect() {
    run(repeat(3, sequence([this] { tailEffect(); }, delay(0.5f))));
}

void Flappy_Ball::tailEffect() {
    const Vec2 back = size().at(headsRight_ ? 0.1f : 0.9f, 0.5f);
    add(make<ParticleSystem>(tailFile()), {.at = back, .scale = 1.5f * sizeScale(), .z = -1});
}

}  // namespace pelmora
