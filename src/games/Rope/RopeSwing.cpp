/*
 * Swings a mokli on a rope round the node's own origin. Length is not stored but read back from
 * the mokli's height above or below the pivot, and the whole node's rotation supplies the swing.
 * Each advance() changes the length first, then turns by an angle that depends on it.
 */
#include "games/Rope/RopeSwing.h"

namespace pelmora {
namespace {

// Of the screen's height.
constexpr float kShortest = 0.06f;
constexpr float kLongest = 0.3f;

constexpr float kReelSpeed = 6;        // points a frame
constexpr float kSpinExponent = 2.5f;  // the whole rope turns one degree a frame
constexpr float kHitBoxScale = 0.8f;

}  // namespace

// Red hangs below the pivot and blue stands above it, so the two start opposite each other.
RopeSwing::RopeSwing(BallType side) : outwards_(isRed(side) ? -1 : 1) {
    rope_ = add(sprite("rope.png"), {.anchor = kBottomMiddle});
    mokli_ = add(sprite(mokliPicture(side, 2)), {.rotation = -facing(side), .scale = 0.6f});
    mokli_->add(sprite("earphone.png"), {.at = mokli_->size().at(0.5f, 0.8f), .z = -1});
}

void RopeSwing::reset() {
    setVisible(false);
    setRotation(0);
    reeling_ = false;
}

void RopeSwing::start() {
    setVisible(true);
    setLength(kLongest * screenSize().height);
}

void RopeSwing::setLength(float length) {
    mokli_->setY(outwards_ * length);
    // For red the scale is negative, which flips the rope downwards.
    rope_->setScale({1, outwards_ * (length - mokli_->height() / 2)});  // its picture is one point high
}

void RopeSwing::advance() {
    const float longest = kLongest * screenSize().height;
    const float length = std::abs(mokli_->y()) + (reeling_ ? -kReelSpeed : kReelSpeed);
    // A step that would reach either limit is skipped, not clamped, so a released rope at full
    // length simply stays there.
    if (length > kShortest * screenSize().height && length < longest) setLength(length);

    // At full length the ratio is 1 and the turn 1 degree; at half length it is 2 to the power
    // 2.5, about 5.7 degrees.
    const float angle = rotation() + std::pow(longest / std::abs(mokli_->y()), kSpinExponent);
    setRotation(angle > 360 ? angle - 360 : angle);
}

Rect RopeSwing::hitBox() const {
    // Converted to the parent's coordinates, because the mokli's own position ignores the swing's
    // rotation.
    return Rect::around(toParent()(mokli_->position()), mokli_->size() * kHitBoxScale);
}

}  // namespace pelmora
