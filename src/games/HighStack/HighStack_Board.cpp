/*
 * Builds a soft blob and, once it is dropped, drives it down by setting its centre's velocity on
 * each update, so gravity can't add up. The speed depends on the height alone. When the centre
 * reaches the target, the updates end and the delegate is told once.
 */
#include "games/HighStack/HighStack_Board.h"

#include "games/common/Common.h"

namespace pelmora {
namespace {

// Metres a second, as the blob sinks through the bottle, through its neck, and below it.
constexpr float kSpeedInBottle = 6;
constexpr float kSpeedInNeck = 5;
constexpr float kSpeedInAir = 4;
constexpr float kNeckHeight = 0.386f;  // of the screen

kbPhysicalSprite::Anatomy anatomy(float radius) {
    return {.ringCount = 32,
            .drawScale = 1.6f,
            .centreRadius = radius / 4,
            .ringBodyRadius = radius / 10,
            .ringRadius = radius,
            .centre = {.density = 1, .friction = 0},
            .ring = {.density = 1, .friction = 0},
            .spokes = {.hertz = 6, .dampingRatio = 2},
            .springs = {.hertz = 16, .dampingRatio = 4},
            .ringFixedRotation = true};
}

}  // namespace

HighStack_BlobSprite::HighStack_BlobSprite(const World& world, Vec2 position, Picture picture)
    : kbPhysicalSprite(world, position, anatomy(radius()), std::move(picture), BallType::Red) {}

float HighStack_BlobSprite::radius() {
    return 28 * sizeScale();
}

void HighStack_Board::fixLine(const Body& ground) {
    // Ties the centre to a vertical line through the ground body, so neighbours in the stack can't
    // push it sideways.
    world().addSlider(getCenterBody(), ground, {0, 1}, true);
}

void HighStack_Board::startFalldown(float targetY, bool missed, HighStack_BoardDelegate& delegate) {
    targetY_ = targetY;
    missed_ = missed;
    delegate_ = &delegate;
    scheduleUpdate();
}

void HighStack_Board::update(float /*seconds*/) {
    const float y = centre().y;
    if (y <= targetY_) {
        // Stopped before the report, so that one fall ends one round.
        unscheduleUpdate();
        delegate_->nextRound();
        return;
    }
    // On a screen 1024 high the neck begins at 395. With a radius of 28, the blob sinks at 5 below
    // that and at 4 below 367, where its sound plays once.
    const float neck = kNeckHeight * screenSize().height;
    float speed = y < neck ? kSpeedInNeck : kSpeedInBottle;
    if (y < neck - radius()) {
        if (!std::exchange(squeezedOut_, true)) playEffect("fx14.mp3");
        speed = kSpeedInAir;
    }
    getCenterBody()->SetLinearVelocity({0, -speed});
}

}  // namespace pelmora
