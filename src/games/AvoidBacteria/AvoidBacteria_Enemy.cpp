/*
 * Settles an enemy's start, speed and heading once, in the constructor, and then moves it by the
 * same step each frame. An update moves first, then tests whether the enemy has left or reached
 * the middle, and tests for a hit last, so one that vanishes in a frame can't also end the game in
 * it. The target and the delegate are held by reference and must outlive it.
 */
#include "games/AvoidBacteria/AvoidBacteria_Enemy.h"

namespace pelmora {
namespace {

constexpr float kScale = 0.5f;
constexpr float kShrinkFrames = 10;
constexpr float kHarmlessRim = 20;

float randomWholeBelow(float limit) {
    return static_cast<float>(randomBelow(static_cast<int>(limit)));
}

}  // namespace

AvoidBacteria_Enemy::AvoidBacteria_Enemy(const AvoidBacteria_Lead& target, AvoidBacteriaDelegate& delegate)
    : AvoidBacteria_Sprite(target.side(), mokliPicture(rivalOf(target.side()), randomBelow(3) + 1)),
      target_(target),
      delegate_(delegate) {
    setScale(kScale);
    vanishingLine_ = screenCentre().y + width() * kScale / 4;
    // The order matters: setVector() needs both the speed and the starting place, and
    // startRotate() needs the speed.
    setSpeeds();
    setPos();
    setVector(target.position());
    startRotate();
    scheduleUpdate();
}

void AvoidBacteria_Enemy::setSpeeds() {
    speed_ = std::trunc((randomBit() ? 3.0f : 2.0f) * layoutUnit());
}

void AvoidBacteria_Enemy::setPos() {
    const Size screen = screenSize();
    const bool red = isRed(side());
    const float margin = std::trunc(width() / 2);
    const float outwards = red ? -margin : margin;
    // Shifted away from the middle by half a width. On a screen 1000 high with a margin of 50,
    // red's run from -50 to 449 and blue's from 550 to 1049.
    const float y = randomWholeBelow(screen.height / 2) + (red ? 0 : screen.height / 2) + outwards;
    edge_ = static_cast<Edge>(randomBelow(3));
    if (edge_ == Edge::Own) {
        setPosition({randomWholeBelow(screen.width), (red ? 0 : screen.height) + outwards});
    } else {
        setPosition({edge_ == Edge::Left ? -margin : screen.width + margin, y});
    }
}

void AvoidBacteria_Enemy::setVector(Vec2 aim) {
    const auto blur = [this](float coordinate) {
        const float error = randomWholeBelow(width());
        // Misses by less than a width either way: a coordinate of 300 with an error of 40 gives
        // 340 or 260.
        return std::abs(error + (randomBit() ? coordinate : -coordinate));
    };
    const Vec2 way = Vec2{blur(aim.x), blur(aim.y)} - position();
    velocity_ = direction(std::atan2(way.y, way.x)) * speed_;
}

void AvoidBacteria_Enemy::startRotate() {
    run(forever(rotateBy(speed_, (randomBit() ? 360.0f : -360.0f) * layoutUnit())));
}

void AvoidBacteria_Enemy::update(float /*seconds*/) {
    setPosition(position() + velocity_);
    const float toLine = isRed(side()) ? vanishingLine_ - y() : y() - vanishingLine_;
    if (checkEdge() || toLine <= 0) {
        vanish();
        return;
    }
    // The factor applies to the scale already shrunk, so the shrinking speeds up. At speed 2 it
    // starts within 20 points: 18 away gives 0.9 of full size, and 16 away gives 0.8 of that, or
    // 0.72.
    if (toLine < kShrinkFrames * speed_) setScale(scale() * (toLine / (kShrinkFrames * speed_)));
    containRect();
}

bool AvoidBacteria_Enemy::checkEdge() {
    const Size screen = screenSize();
    if (entered_) {
        return !Rect::around(screenCentre(), {screen.width + width(), screen.height + width()}).contains(position());
    }
    // One from the side starts half a width outside, so it counts as in only when more than half a
    // width inside. Until then it can't be taken for one that has left.
    entered_ = edge_ == Edge::Own || (edge_ == Edge::Left ? x() : screen.width - x()) > width() / 2;
    return false;
}

void AvoidBacteria_Enemy::containRect() {
    const Size core = Size{width() - 2 * kHarmlessRim, height() - 2 * kHarmlessRim} * scale().x;
    if (Rect::around(position(), core).intersects(target_.bounds())) delegate_.gameOver(winnerIs(rivalOf(side())));
}

void AvoidBacteria_Enemy::vanish() {
    delegate_.removeEnemy(*this);
    removeFromParent();
}

}  // namespace pelmora
