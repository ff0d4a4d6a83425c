/*
 * Lets physics bodies drift inside a ring while two cannons shoot at them, and ends the round when
 * a colour has run out. A frame runs in a fixed order: perhaps a nudge, then the shells' places,
 * then each body's sprite and its hit test, and last the physics step, whose result is drawn in
 * the next frame. A hit empties its slot in moklies_ without moving the others, so the loop can go
 * on over the array. startGame() fills the slots, stopPlay() halts the motion, and
 * deleteLastGame() clears what is left.
 */
#include "games/Bombard/BombardGameLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "games/common/Splat.h"

namespace pelmora {
namespace {

constexpr float kResultDelay = 0.3f;
constexpr float kMokliScale = 0.6f;
constexpr float kHitBoxScale = 0.6f;
constexpr int kGridColumns = 4;
constexpr float kGridPitch = 1.6f;  // metres

constexpr int kNudgeCycle = 11;    // frames, of which the first and the last nudge
constexpr float kNudgeForce = 20;  // newtons for each metre from the centre

Rect shrinkBoxBy(const Rect& box, float factor) {
    return Rect::around(box.centre(), box.size * factor);
}

/// The middle of a square picture that is anchored at its bottom-left corner.
Vec2 calibratePosition(Vec2 position, Size size, float rotation) {
    // The middle lies half a diagonal from the corner, at 45 degrees when upright. A picture 60
    // wide gives (30, 30) unturned, and about (42, 0) when turned by 45.
    return position + direction(toRadians(45 - rotation)) * size.centre().length();
}

/// Whole numbers from −limit up to but not including limit.
b2Vec2 dealVector(int limit) {
    const auto deal = [limit] { return static_cast<float>(dealNumber() % (2 * limit) - limit); };
    return {deal(), deal()};
}

}  // namespace

BombardGameLayer::BombardGameLayer() : OutrightWinLayer(kResultDelay) {
    const auto arena = add(sprite("battle_area.png"), {.at = screenCentre()});
    for (const BallType side : kSides) {
        cannons_[side] = add(make<BombardCannon>(side),
                             {.at = seenBy(side, {}), .rotation = facing(side), .tag = 100 + numberOf(side)});
    }
    createRing(arena->width() / 2);
    preloadSplats();
}

void BombardGameLayer::createRing(float radius) {
    constexpr int kSegments = 32;
    const Size half{radius * std::sin(kPi / kSegments), MokliHelper::Box2DToScreen(0.05f)};
    ring_ = world_.createBody({.at = screenCentre()});
    for (int i = 0; i < kSegments; ++i) {
        const float angle = static_cast<float>(i) * 2 * kPi / kSegments;
        // Each box is pushed out by half its thickness, so that its inner face touches the circle.
        // Box 0 lies at the top and box 8, a quarter turn clockwise, at the right.
        ring_.addBox({half, direction(kPi / 2 - angle) * (radius + half.height / 2), -angle});
    }
}

void BombardGameLayer::startGame() {
    for (int index = 0; Mokli & mokli : moklies_) mokli = createMokli(index++);
    for (const auto& cannon : cannons_) cannon->startRound();
    scheduleUpdate();
}

BombardGameLayer::Mokli BombardGameLayer::createMokli(int index) {
    const BallType colour = index % 2 == 1 ? BallType::Red : BallType::Blue;
    const std::string shape = fmt::format("Mokli_{}_{}", nameOf(colour), randomBelow(kMokliFaces));
    // Index 7 is red, in column 3 - 2 = 1 and row 1 - 2 = -1, so it starts one pitch to the right
    // of the centre and one below. Columns alternate in colour, eight moklies to each.
    const int column = index % kGridColumns - kGridColumns / 2;
    const int row = index / kGridColumns - kGridColumns / 2;
    const Vec2 place = screenCentre() + Vec2{static_cast<float>(column), static_cast<float>(row)} *
                                            MokliHelper::Box2DToScreen(kGridPitch);

    Body body = world_.createBody({.type = b2_dynamicBody, .at = place});
    // The fixtures give the body its mass, and the impulse is divided by that mass, so they have
    // to come first.
    shapes_.addFixtures(body, shape);
    body->ApplyLinearImpulseToCenter(dealVector(5), true);
    const Placement placement{.at = place, .anchor = shapes_.anchor(shape), .scale = kMokliScale, .tag = 200 + index};
    return {colour, add(sprite(shape + ".png"), placement), std::move(body)};
}

void BombardGameLayer::update(float /*seconds*/) {
    nudgeFrame_ = (nudgeFrame_ + 1) % kNudgeCycle;
    // The last frame of a cycle is followed at once by the first of the next, so nudges come on
    // two frames running, with nine quiet ones between.
    if (nudgeFrame_ == 0 || nudgeFrame_ == kNudgeCycle - 1) nudge();

    // Taken before any hit sends a shell home, so that one shell can destroy several moklies at once.
    PerSide<Vec2> shells;
    // A cannon reports its shell in its own coordinates; seenBy() brings both into those of the
    // screen, where the boxes are.
    for (const BallType side : kSides) shells[side] = seenBy(side, cannons_[side]->getShellPosition());

    for (Mokli& mokli : moklies_) {
        if (!mokli.body) continue;
        // Moves the sprite to its body before its bounds are read, or the test would use the
        // previous frame's place.
        mokli.body.carry(*mokli.sprite);
        const Rect box = shrinkBoxBy(mokli.sprite->bounds(), kHitBoxScale);
        const auto shooter = std::ranges::find_if(kSides, [&](BallType side) { return box.contains(shells[side]); });
        if (shooter != kSides.end()) hit(mokli, *shooter);
    }
    stepCoarsely(world_);
}

/// Pulls one mokli towards the centre, or pushes it any way if it is there already.
void BombardGameLayer::nudge() {
    // The draw includes empty slots, which get no nudge. With four moklies left, about one nudge
    // in four finds any.
    const Body& body = moklies_[randomBits() % moklies_.size()].body;
    if (!body) return;
    b2Vec2 way = MokliHelper::ScreenToBox2D(screenCentre()) - body->GetPosition();
    if (std::abs(way.x) < 1 && std::abs(way.y) < 1) {
        seedDeal(calendarTime());
        way = dealVector(10);
    }
    body->ApplyForceToCenter(kNudgeForce * way, true);
}

void BombardGameLayer::hit(Mokli& mokli, BallType shooter) {
    playEffect(mokli.colour == shooter ? "fx4.mp3" : "fx6.mp3");
    // The splat reads the sprite's place and the colour, so it comes before both are gone. The
    // slot is emptied before the count, where its colour, now Neutral, matches neither side.
    addParticleEffectAt(mokli);
    discard(mokli.sprite);
    mokli = {};
    cannons_[shooter]->ceaseFire();
    checkRemainingMoklies();
}

void BombardGameLayer::addParticleEffectAt(const Mokli& mokli) {
    const Sprite& sprite = *mokli.sprite;
    const Vec2 middle = calibratePosition(sprite.position(), sprite.size() * kMokliScale, sprite.rotation());
    addSplat(*this, mokli.colour, middle, sprite.rotation());
}

void BombardGameLayer::checkRemainingMoklies() {
    for (const BallType side : kSides) {
        // Whoever fired makes no difference: a player who destroys the last of their own colour
        // loses too.
        if (std::ranges::count(moklies_, side, &Mokli::colour) == 0) gameOver(rivalOf(side));
    }
}

void BombardGameLayer::stopPlay() {
    unscheduleUpdate();
    for (const auto& cannon : cannons_) cannon->endRound();
}

void BombardGameLayer::deleteLastGame() {
    for (Mokli& mokli : moklies_) discard(mokli.sprite);
    moklies_ = {};
}

void BombardGameLayer::quitGame() {
    logLine("clean");
}

}  // namespace pelmora
