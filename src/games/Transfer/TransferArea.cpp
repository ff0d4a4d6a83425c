/*
 * Simulates one player's ferry: finger travel sets the speed of a pad on a rail, and a mokli is
 * carried on it from the left ledge to the right. Once a frame, update applies the fingers, copies
 * bodies to pictures, and decides from the pictures' places whether the mokli hops, scores or is
 * replaced, before it steps the world. jumpedOn_ and jumpedOff_ keep a hop from being repeated in
 * each frame in which its condition holds.
 */
#include "games/Transfer/TransferArea.h"

#include <algorithm>

#include "games/common/KnockListener.h"

namespace pelmora {
namespace {

constexpr float kMokliRadius = 0.6f;  // metres
constexpr float kMokliStartX = 0.7f;  // metres
constexpr float kRailReach = 2.2f;    // metres either way
constexpr float kRailBrake = 10;      // newtons
constexpr float kTopSpeed = 20;       // metres a second

// Points to the side of the screen's middle.
constexpr float kLedgeOffset = 314;
constexpr float kPadAtLedge = 120;
constexpr float kMokliAtLedge = 125;
constexpr float kMokliDelivered = 129;

// Of the screen's height.
constexpr float kLedgeHeight = 0.25f;
constexpr float kRideBottom = 0.2f;
constexpr float kRideTop = 0.4f;

float fromMiddle(float offset) {
    return screenCentre().x + offset * sizeScale();
}

struct TransferContactListener final : KnockListener {
    TransferContactListener() : KnockListener(0.5f) {}
};

}  // namespace

TransferArea::TransferArea(BallType side, TransferAreaDelegate& delegate) : DragDuelArea(side, delegate) {
    // The bodies take their size and place from the pictures, so the pad must be there first.
    createElements();
    createPhysicsWorld();
}

void TransferArea::createElements() {
    for (size_t i = 0; i < dots_.size(); ++i) {
        dots_[i] = add(sprite("UI_ScoreDot.png"), {.at = screenAt(0.3f + 0.1f * static_cast<float>(i), 0.05f)});
    }
    pad_ = add(sprite("pad.png"), {.at = screenAt(0.5f, 0.15f)});
}

void TransferArea::createPhysicsWorld() {
    world_.setContactListener(std::make_unique<TransferContactListener>());
    leftLedge_ = createLedge(false);
    rightLedge_ = createLedge(true);
    padBody_ = createSlab(*pad_, b2_dynamicBody, 0.6f);

    b2PrismaticJointDef rail;
    // The joint lets the pad slide sideways but neither fall nor turn. The limits count from where
    // the pad stands now, the middle of the screen.
    rail.Initialize(leftLedge_.get(), padBody_.get(), padBody_->GetWorldCenter(), {1, 0});
    rail.enableLimit = true;
    rail.lowerTranslation = -kRailReach;
    rail.upperTranslation = kRailReach;
    // The motor's speed is left at zero, so it acts as a brake: it slows a pushed pad with at most
    // kRailBrake newtons.
    rail.enableMotor = true;
    rail.maxMotorForce = kRailBrake;
    world_.addJoint(rail);
}

Body TransferArea::createLedge(bool right) {
    const Vec2 place{fromMiddle(right ? kLedgeOffset : -kLedgeOffset), kLedgeHeight * height()};
    const auto ledge = add(sprite("half_pad.png"), {.at = place});
    const auto sign = sprite(right ? "v.png" : "arrow.png");
    ledge->add(sign, {.at = ledge->size().at(right ? 0.3f : 0.7f, 1) + sign->size().at(0, 0.4f), .z = -1});
    ledge->setFlipped(right);
    sign->setFlipped(right);
    return createSlab(*ledge, b2_staticBody, 0.3f);
}

Body TransferArea::createSlab(const Sprite& picture, b2BodyType type, float restitution) const {
    Body slab = world_.createBody({.type = type, .at = picture.position()});
    slab.addBox({.half = {0.95f * picture.width() / 2, 0.8f * picture.height() / 2}},
                {.density = 1, .friction = 1, .restitution = restitution});
    return slab;
}

void TransferArea::startGame() {
    createMokli();
    scheduleUpdate();
}

void TransferArea::createMokli() {
    const Picture picture = mokliPicture(side(), 2);
    const float radius = MokliHelper::Box2DToScreen(kMokliRadius);
    const Vec2 place{MokliHelper::Box2DToScreen(kMokliStartX),
                     pad_->y() + 0.4f * pad_->height() + picture.height() / 2 + 0.1f * height()};
    // Makes the picture as wide as the circle that stands for it in the world.
    mokli_ = add(sprite(picture), {.at = place, .scale = 2 * radius / picture.width()});
    mokliBody_ = world_.createBody({.type = b2_dynamicBody, .at = place});
    mokliBody_.addCircle(radius, {.density = 0.3f, .friction = 1, .restitution = 0.3f});
    jumpedOn_ = jumpedOff_ = false;
}

/// The finger's travel along the rail, in points: what it does across the rail moves no pad.
float TransferArea::push(const Touch& touch) const {
    // The other player's area is turned round, so the sign of the travel is reversed.
    return isRed(side()) ? touch.delta().x : -touch.delta().x;
}

void TransferArea::dragged(float push) {
    // A point of the finger's travel is a metre a second of the pad's speed.
    padBody_->SetLinearVelocity({std::clamp(push / sizeScale(), -kTopSpeed, kTopSpeed), 0});
}

void TransferArea::update(float /*seconds*/) {
    followFingers();
    pad_->setPosition(padBody_.position());
    // The flag is cleared again only by createMokli, so a mokli gets one hop on board, even if the
    // pad comes back to the left.
    if (pad_->x() < fromMiddle(-kPadAtLedge)) jumpOnBoard();

    mokliBody_.carry(*mokli_);
    const auto [x, y] = mokli_->position();
    // Within this band of heights the mokli counts as riding. Outside it, as in mid-hop, nothing
    // is decided and jumpedOff_ stays as it is.
    if (y > kRideBottom * height() && y < kRideTop * height()) {
        // The pad must have arrived as well, so a mokli that rolls ahead on its own gets no hop.
        if (x > fromMiddle(kMokliAtLedge) && pad_->x() > fromMiddle(kPadAtLedge)) {
            jumpOffBoard();
        } else {
            // Back on the ride, short of the ledge, it may hop off again on the next arrival.
            jumpedOff_ = false;
        }
    }

    if (mokliIsOffScreen()) {
        // A point needs an exit on the right and above the ledge's height. A mokli that drops out
        // at the bottom or leaves on the left is replaced without one.
        if (x > fromMiddle(kMokliDelivered) && y > kLedgeHeight * height()) setScore(score_ + 1);
        mokliBody_.reset();
        discard(mokli_);
        createMokli();
    }
    stepCoarsely(world_);
}

void TransferArea::jumpOnBoard() {
    if (!std::exchange(jumpedOn_, true)) hop({0.5f * sizeScale(), 1.5f});
}

void TransferArea::jumpOffBoard() {
    if (!std::exchange(jumpedOff_, true)) hop({0.5f, 2.5f});
}

void TransferArea::hop(b2Vec2 impulse) {
    playEffect("fx4.mp3");
    mokliBody_->ApplyLinearImpulseToCenter(impulse, true);
}

bool TransferArea::mokliIsOffScreen() const {
    // Gone means that the picture's box at its drawn size no longer touches the area at all.
    return !Rect::around(mokli_->position(), mokli_->size() * mokli_->scale().x).intersects({{}, size()});
}

void TransferArea::setScore(size_t score) {
    if (score >= kWinningScore) reportWin();
    score_ = score;
    // The caller passes score_ + 1, so score is at least 1 and the index can't wrap. A sixth
    // delivery would have no dot to colour.
    if (score <= dots_.size()) dots_[score - 1]->setPicture(fmt::format("UI_ScoreDot{}.png", nameOf(side())));
}

}  // namespace pelmora
