/*
 * Builds a soft disc from a centre body and a ring of rim bodies joined by springs, and draws the
 * quarter of it that shows as a textured fan. The drawing reads the bodies' positions afresh each
 * time, so whatever moves them in the world bends the picture. A tap near the corner goes to the
 * delegate, and red's blob then wobbles too.
 */
#include "menus/ChooseGameBlob.h"

#include <algorithm>

#include "Tools/MokliHelper.h"
#include "engine/core/Chance.h"

namespace pelmora {
namespace {

constexpr size_t kRimCount = 20;
constexpr size_t kQuarter = kRimCount / 4;
constexpr float kRimRadius = 450;
constexpr float kBodyRadius = 4;
constexpr float kReach = 300;  // of a tap, from the corner
constexpr Material kJelly{.density = 0.3f, .friction = 0};

/// The rim body at which the quarter that shows begins. Those just outside the quarter are pinned.
constexpr size_t firstShown(BallType side) {
    // Red shows bodies 10 to 15 and blue 0 to 5.
    return isRed(side) ? kRimCount / 2 : 0;
}

}  // namespace

ChooseGameBlob::ChooseGameBlob(const World& world, BallType side, ChooseGameBlobDelegate& delegate)
    : side_(side), delegate_(delegate), picture_(isRed(side) ? "ChooseGame02.png" : "ChooseGame01.png") {
    // The centre lies 18 points beyond the corner along both axes.
    initBlob(world, corner() + Vec2{18, 18} * (isRed(side) ? 1 : -1));
    listener_ = listen({.swallows = true,
                        .began = [this](const Touch& touch) { return isInReach(touch); },
                        .ended = [this](const Touch& touch) { touchEnded(touch); }});
}

void ChooseGameBlob::initBlob(const World& world, Vec2 position) {
    centre_ = world.createBody({.at = position});
    centre_.addCircle(kBodyRadius, kJelly);
    for (size_t i = 0; i < kRimCount; ++i) {
        // Counts from the first body that shows, so 0 to 5 are in view and the pinned ones are 6
        // and 19: for red, bodies 16 and 9. Adding kRimCount first keeps the unsigned difference
        // from wrapping below zero.
        const size_t along = (i + kRimCount - firstShown(side_)) % kRimCount;
        const bool pinned = along == kQuarter + 1 || along == kRimCount - 1;
        rim_.push_back(sphere(world, position + ringDirection(i, kRimCount) * (kRimRadius * sizeScale()),
                              pinned ? b2_staticBody : b2_dynamicBody));
    }
    joinToCenterBody(world, centre_, rim_, {.hertz = 2.8f});
    createSpring(world, rim_, {.hertz = 3.5f});
}

Body ChooseGameBlob::sphere(const World& world, Vec2 position, b2BodyType type) const {
    Body body = world.createBody({.type = type, .at = position, .fixedRotation = !isRed(side_), .bullet = true});
    body.addCircle(kBodyRadius, kJelly);
    return body;
}

Vec2 ChooseGameBlob::corner() const {
    return isRed(side_) ? Vec2{screenSize().height, 0} : Vec2{0, -screenSize().width};
}

Rect ChooseGameBlob::extent() const {
    return Rect::around(centre_.position(), Size{2, 2} * (kRimRadius * sizeScale()));
}

bool ChooseGameBlob::isInReach(const Touch& touch) const {
    return distance(toLocal(touch.location), corner()) < kReach * sizeScale();
}

void ChooseGameBlob::touchEnded(const Touch& touch) {
    // The lift must be in reach as well, so a finger that slides away from the corner chooses
    // nothing.
    if (!isInReach(touch)) return;
    delegate_.missionDialogWillShowUp(side_);
    if (isRed(side_)) wobble();
}

/// Dents the hidden quarter opposite, hardest between two bodies of it. The springs carry the motion round.
void ChooseGameBlob::wobble() {
    // From 1 to 4, so that both bodies beside the dent lie within the loop.
    const size_t dent = (randomBits() & 3) + 1;
    for (size_t i = 0; i <= kQuarter; ++i) {
        // For a dent of 2, bodies 0 to 5 are 2, 1, 0, 0, 1 and 2 away, and get strengths of 120,
        // 160, 200, 200, 160 and 120. The farthest, 4 away, still gets 40.
        const size_t away = i <= dent ? dent - i : i - dent - 1;
        kick(i, 200 - 40 * static_cast<float>(away));
    }
}

void ChooseGameBlob::kick(size_t index, float strength) {
    b2Vec2 inward = centre_->GetPosition() - rim_[index]->GetPosition();
    inward.Normalize();
    // Sets the velocity instead of adding to it, so quick taps don't build up speed.
    rim_[index]->SetLinearVelocity(strength / 2 * inward);
}

void ChooseGameBlob::draw(Renderer& renderer, const Pose& pose) const {
    const Vec2 hub = isRed(side_) ? Vec2{1, 0} : Vec2{0, 1};
    KBRenderBallDrawCommand fan(picture_);
    fan.add(centre_.position(), hub);
    // The end is included, since six rim bodies bound the five wedges of a quarter.
    for (size_t i = firstShown(side_); i <= firstShown(side_) + kQuarter; ++i) {
        const Vec2 outward = ringDirection(i, kRimCount);
        // The picture's y runs down while the world's runs up, hence the change of sign.
        fan.add(rim_[i].position(), hub + Vec2{outward.x, -outward.y});
    }
    fan.onDraw(renderer, pose.transform);
}

}  // namespace pelmora
