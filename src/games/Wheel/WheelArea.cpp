/*
 * Turns finger strokes into angular impulses on a wheel body and lets moklies that stay over its
 * hole fade away. The sprites have to exist before the physics world, since the bodies and the rim
 * take their places from the wheel sprite. Each frame then runs in a fixed order: the leading
 * stroke, the brakes, the sprites' poses, the physics step and the check of the hole.
 */
#include "games/Wheel/WheelArea.h"

#include <algorithm>
#include <cmath>

#include "games/common/Effects.h"
#include "games/common/KnockListener.h"

namespace pelmora {
namespace {

constexpr int kGlowingTag = 334;
constexpr float kMokliRadius = 0.52f;     // metres
// 1.4 times the radius of the others, which at equal density makes it 1.96 times as heavy.
constexpr float kGlowingRadius = 0.728f;  // metres
constexpr float kHoleReach = 40;          // points
// Both the length of the fade and the time a mokli has to stay over the hole.
constexpr float kFallSeconds = 1;

constexpr float kTopSpeed = 6;  // radians a second
constexpr float kLongestStroke = 30;
// 45 degrees round the centre between two touch events; a wider turn counts as a jump.
constexpr float kWidestStroke = kPi / 4;
// Newton metres.
constexpr float kWheelBrake = 100;
constexpr float kMokliBrake = 20;

/// From the wheel's centre, in half points. The glowing mokli is one of the four low ones after the first.
constexpr std::array<Vec2, 7> kStartPoints{
    {{0, 0}, {204, -36}, {120, -172}, {-136, -160}, {-208, -20}, {-72, 196}, {88, 188}}};

void brake(const Body& body, float torque) {
    // The torque has the same size at any speed and only its sign follows the spin.
    body->ApplyTorque(body->GetAngularVelocity() > 0 ? -torque : torque, true);
}

/// Radians clockwise from the screen's up.
float bearing(Vec2 offset) {
    // The arguments are swapped on purpose: with x first the angle starts at up and grows towards
    // the right, so {0, 1} gives 0 and {1, 0} gives a quarter turn.
    return std::atan2(offset.x, offset.y);
}

struct WheelContactListener final : KnockListener {
    WheelContactListener() : KnockListener(2.5f) {}
};

}  // namespace

WheelArea::WheelArea(BallType side, WheelAreaDelegate& delegate, const ShapeCache& shapes)
    : DragDuelArea(side, delegate) {
    createElements();
    createPhysicsWorld(shapes);
}

void WheelArea::createElements() {
    const Vec2 centre = screenAt(0.5f, 0.25f);
    wheel_ = add(sprite("round.png"), {.at = centre});
    overlay_ = add(make<Node>(), {.at = centre, .anchor = kMiddle, .z = 2});
    // A bare node has no picture to size it. With the wheel's size, its middle anchor and the
    // hole's place below match the wheel.
    overlay_->setSize(wheel_->size());
    hole_ = overlay_->add(sprite("circle.png"), {.at = wheel_->size().at(0.5f, 0.81f)});
    add(sprite("mask.png"), {.at = centre});
}

void WheelArea::createPhysicsWorld(const ShapeCache& shapes) {
    world_.setContactListener(std::make_unique<WheelContactListener>());
    createRim();

    // The body's origin is the corner of the wheel sprite, not its middle; the axle below is what
    // makes it turn about the centre.
    wheelBody_ = world_.createBody({.type = b2_dynamicBody, .at = wheel_->bounds().origin});
    for (const char* half : {"top", "bottom"}) shapes.addFixtures(wheelBody_, half);

    // The two low bits give 0 to 3, so the index is 1 to 4. Bits ending in 10, for example, pick
    // index 3, the place {-136, -160}.
    const size_t glowing = (randomBits() & 3) + 1;
    for (size_t i = 0; i < kStartPoints.size(); ++i) {
        createMokli(wheel_->position() + kStartPoints[i] * 0.5f * sizeScale(), i == glowing);
    }

    b2RevoluteJointDef axle;
    // The four walls lie evenly round the rim's position, so its centre of mass is the wheel's
    // centre.
    axle.Initialize(rim_.get(), wheelBody_.get(), rim_->GetWorldCenter());
    world_.addJoint(axle);
}

void WheelArea::createRim() {
    const float width = wheel_->width();
    // Half extents: each wall is 0.8 of the wheel's width long. A wheel 300 points wide gets walls
    // of 240 points, 150 points from its centre.
    const Size half{0.4f * width, MokliHelper::Box2DToScreen(0.11f)};
    rim_ = world_.createBody({.at = wheel_->position()});
    for (const float offset : {-width / 2, width / 2}) {
        rim_.addBox({half, {0, offset}}, {.density = 1});
        rim_.addBox({half, {offset, 0}, kPi / 2}, {.density = 1});
    }
}

void WheelArea::createMokli(Vec2 place, bool glowing) {
    const Picture picture = mokliPicture(side(), 2);
    const float radius = MokliHelper::Box2DToScreen(glowing ? kGlowingRadius : kMokliRadius);
    // The scale makes the picture exactly as wide as the circle: a radius of 26 points and a
    // picture of 100 give 0.52.
    Mokli mokli{add(sprite(picture), {.at = place, .scale = 2 * radius / picture.width()}),
                world_.createBody({.type = b2_dynamicBody, .at = place})};
    mokli.body.addCircle(radius, {.density = 1, .friction = 3, .restitution = 0.5f});
    if (glowing) {
        mokli.sprite->setTag(kGlowingTag);
        // The glow and the halo are children, so without this they would stay bright while the
        // mokli fades over the hole.
        mokli.sprite->setCascadesOpacity(true);
        addGlowEffect(*mokli.sprite);
        // At this size the glow's rim is only two points wide.
        mokli.sprite->add(sprite("halo.png"), {.at = picture.size().centre(), .z = -2});
    }
    moklies_.push_back(std::move(mokli));
}

/// The stroke's length, anticlockwise or clockwise round the centre; nothing for a jump, nor while the wheel already
/// spins at its top speed that way.
float WheelArea::push(const Touch& touch) const {
    // Touches come in screen points, so the centre has to be converted before the two are
    // subtracted.
    const Vec2 centre = toScreen(wheel_->position());
    const float turn = bearing(touch.location - centre) - bearing(touch.previous - centre);
    if (std::abs(turn) > kWidestStroke) return 0;
    // Bearings grow clockwise while the body's angular velocity is positive anticlockwise, hence
    // the flip.
    const float anticlockwise = turn < 0 ? 1 : -1;
    // Only strokes that would speed the wheel up further are refused: at +6 an anticlockwise
    // stroke gives 0, but a clockwise one still counts and slows it.
    if (anticlockwise * wheelBody_->GetAngularVelocity() >= kTopSpeed) return 0;
    return anticlockwise * touch.delta().length();
}

void WheelArea::dragged(float push) {
    // Caps the size and keeps the direction, so a push of -45 becomes -30.
    wheelBody_->ApplyAngularImpulse(std::copysign(std::min(std::abs(push), kLongestStroke), push), true);
}

void WheelArea::update(float /*seconds*/) {
    followFingers();
    brake(wheelBody_, kWheelBrake);
    wheel_->setRotation(wheelBody_.rotation());
    overlay_->setRotation(wheelBody_.rotation());
    for (const auto& [sprite, body] : moklies_) {
        brake(body, kMokliBrake);
        body.carry(*sprite);
    }
    stepCoarsely(world_);
    checkIntersection();
}

void WheelArea::checkIntersection() {
    // The hole's position is in the overlay's points and the moklies' in the area's, so it is
    // converted with the overlay's present rotation.
    const Vec2 hole = overlay_->toParent()(hole_->position());
    for (const Mokli& mokli : moklies_) {
        Sprite& sprite = *mokli.sprite;
        // Leaving the hole cancels the fade and its callback, so a mokli that rolls off after 0.9
        // seconds needs a full second again next time.
        if (distance(sprite.position(), hole) >= kHoleReach * sizeScale()) {
            sprite.stopActions();
            sprite.setOpacity(255);
        } else if (!sprite.hasActions()) {
            // Started only when no action runs; otherwise each frame would begin the fade anew and
            // it would never end.
            sprite.run(sequence(fadeOut(kFallSeconds), [this, &sprite] { fallThrough(sprite); }));
        }
    }
}

void WheelArea::fallThrough(Sprite& sprite) {
    playEffect("fx6.mp3");
    sprite.removeFromParent();
    std::erase_if(moklies_, [&](const Mokli& mokli) { return mokli.sprite == &sprite; });
    if (sprite.tag() == kGlowingTag) reportWin();
}

}  // namespace pelmora
