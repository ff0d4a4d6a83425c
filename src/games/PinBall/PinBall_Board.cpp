#include "games/PinBall/PinBall_Board.h"

#include "games/common/Common.h"
#include "games/common/Physics.h"

namespace pelmora {
namespace {

constexpr float kTopSpeed = 10;  // metres a second
constexpr float kDragForce = 20000;
constexpr float kHeldDamping = 1;
constexpr float kLooseDamping = 2;

}  // namespace

PinBall_Board::PinBall_Board(const World& world, const Body& ground, BallType side)
    : PinBall_BlobSprite(world, seenBy(side, screenAt(0.5f, 0)), fmt::format("PinBall_Board_{}.png", numberOf(side)),
                         side),
      ground_(ground) {
    world.addSlider(getCenterBody(), ground, {1, 0}, true);
    // Guiding both ends of the rim keeps it from spinning.
    for (const size_t end : {size_t{0}, kRingCount / 2}) world.addSlider(ringBody(end), getCenterBody(), {1, 0}, true);
}

void PinBall_Board::setTouchDelegate() {
    touches_ = listen({.swallows = true,
                       .began =
                           [this](const Touch& touch) {
                               if (!reaches(touch.location)) return false;
                               grab(touch.location);
                               grips_.take(touch.id, touch.location);
                               return true;
                           },
                       .moved =
                           [this](const Touch& touch) {
                               if (!grips_.move(touch.id, touch.location)) return;
                               finger_ = touch.location;
                               pull();
                           },
                       .ended = [this](const Touch& touch) { release(touch.id, true); },
                       .cancelled = [this](const Touch& touch) { release(touch.id, false); }});
}

void PinBall_Board::removeTouchDelegate() {
    letGo();
    grips_.clear();
    touches_.reset();
}

bool PinBall_Board::reaches(Vec2 point) const {
    return std::abs(point.y - centre().y) <= screenSize().height / 2;
}

void PinBall_Board::grab(Vec2 point) {
    getCenterBody()->SetLinearDamping(kHeldDamping);
    drag_ = world().drag(ground_, getCenterBody(), point, kDragForce);
    finger_ = point;
    grip_ = point - centre();
}

/// Only the finger that leads lets go, and then another finger still down in the half takes over. One that the screen
/// cancelled has not flicked the paddle, which stays where it is.
void PinBall_Board::release(TouchId finger, bool lifted) {
    if (!grips_.lift(finger)) return;
    letGo();
    if (!lifted) stop();
    if (const auto next = grips_.handOver([this](Vec2 point) { return reaches(point); })) grab(*next);
}

/// After the finger, but never from farther ahead than the paddle goes at its top speed: a flick would otherwise hurl
/// it several times as fast within one step, through the ball's ring.
void PinBall_Board::pull() {
    if (!drag_) return;
    const float gripped = centre().x + grip_.x;
    drag_.setTarget({gripped + withinReach(world(), {finger_.x - gripped, 0}, kTopSpeed).x, finger_.y});
}

void PinBall_Board::letGo() {
    if (!drag_) return;
    getCenterBody()->SetLinearDamping(kLooseDamping);
    drag_.reset();
}

void PinBall_Board::update(float /*seconds*/) {
    const float speed = getCenterBody()->GetLinearVelocity().x;
    if (std::abs(speed) > kTopSpeed) getCenterBody()->SetLinearVelocity({std::copysign(kTopSpeed, speed), 0});
    pull();
}

}  // namespace pelmora
