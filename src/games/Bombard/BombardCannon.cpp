/*
 * Keeps a cannon loading and firing by itself while fingers swing its barrel. Touches merely offer
 * rotations to leader_, and update() applies the one it takes, so the barrel turns at most once a
 * frame. Firing is a loop of its own: reload() fades the muzzle in, the fade ends in fire(), and
 * fire() reloads. Points are in the node's own coordinates, so the same sums serve both players.
 */
#include "games/Bombard/BombardCannon.h"

#include <algorithm>
#include <cmath>

namespace pelmora {
namespace {

constexpr float kFirstShotSeconds = 0.5f;
constexpr float kShotSeconds = 2.2f;
constexpr float kWidestAim = 45;
constexpr float kDegreesPerPoint = 0.25f;

Vec2 home() {
    return screenAt(0.5f, 0.1f);
}

bool isOnOwnHalf(Vec2 point) {
    return Rect{{}, {screenSize().width, screenCentre().y}}.contains(point);
}

}  // namespace

BombardCannon::BombardCannon(BallType side) {
    add(sprite("base.png"), {.at = home()});
    shell_ = add(sprite(fmt::format("shell_{}.png", indexOf(side))), {.at = home()});
    barrel_ = add(sprite(fmt::format("cannon_{}.png", indexOf(side))), {.at = home()});
    muzzle_ = barrel_->add(sprite("muzzle.png"), {.at = barrel_->size().centre(), .opacity = 0});
}

void BombardCannon::startRound() {
    setTouchDelegate();
    scheduleUpdate();
    reload(kFirstShotSeconds);
}

void BombardCannon::endRound() {
    removeTouchDelegate();
    unscheduleUpdate();
    ceaseFire();
    // The next shot hangs on the muzzle's fade, so stopping it is what ends the firing.
    // ceaseFire() alone leaves it running, and the next shot comes on time.
    muzzle_->stopActions();
    muzzle_->setOpacity(0);
    barrel_->setRotation(0);
}

void BombardCannon::ceaseFire() {
    shell_->stopActions();
    shell_->setPosition(home());
}

void BombardCannon::setTouchDelegate() {
    touches_ = listen({
        .began =
            [this](const Touch& touch) {
                const Vec2 point = toLocal(touch.location);
                if (!isOnOwnHalf(point)) return false;
                lastTouches_[touch.id] = point;
                return true;
            },
        .moved = [this](const Touch& touch) { aim(touch.id, toLocal(touch.location)); },
        .cancelled = [this](const Touch& touch) { leader_.cancel(touch.id); },
        .released = [this](const Touch& touch) { lastTouches_.erase(touch.id); },
    });
}

void BombardCannon::removeTouchDelegate() {
    touches_.reset();
    lastTouches_.clear();
    leader_.clear();
}

void BombardCannon::aim(TouchId finger, Vec2 point) {
    if (!isOnOwnHalf(point)) return;
    // Recorded before the test of height, so a finger that dips below the cannon and comes back is
    // measured from its latest place, not from where it went down.
    const Vec2 step = point - std::exchange(lastTouches_[finger], point);
    if (point.y <= home().y) return;
    // As on a dial round the cannon: to the right, up on its left and down on its right are all clockwise.
    const float clockwise = step.x + (point.x < home().x ? step.y : -step.y);
    // With the barrel at 40, a step of 40 points to the right asks for 10 degrees more; 50 is
    // clamped to 45, and 5 is offered.
    const float aim = std::clamp(barrel_->rotation() + clockwise * kDegreesPerPoint, -kWidestAim, kWidestAim);
    // A push against the barrel's stop turns it no further, so it offers only what the barrel really turns.
    leader_.offer(finger, std::abs(aim - barrel_->rotation()), step.length(), aim);
}

void BombardCannon::update(float /*seconds*/) {
    if (const auto aim = leader_.take()) barrel_->setRotation(*aim);
}

void BombardCannon::reload(float seconds) {
    muzzle_->setOpacity(0);
    muzzle_->run(sequence(fadeIn(seconds), [this] { fire(); }));
}

void BombardCannon::fire() {
    playEffect("fx13.mp3");
    shell_->setPosition(home());
    // The screen's diagonal, so that the shell leaves the screen whichever way it is aimed.
    const float range = screenAt(1, 1).length();
    // Rotation counts clockwise from upright, but direction() counts anticlockwise from the right:
    // a barrel at 30 shoots along 60 degrees.
    shell_->run(moveBy(kShotSeconds, direction(toRadians(90 - barrel_->rotation())) * range));
    reload(kShotSeconds);
}

}  // namespace pelmora
