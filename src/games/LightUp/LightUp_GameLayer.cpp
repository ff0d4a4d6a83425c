/*
 * Steps the world that both sides' moklis share and moves a cage to and fro across the middle. The
 * cage sprite is moved by actions and its body is set to the sprite's place after each step.
 * checkScore captures moklis that are well inside; each then reports to its area, which passes the
 * catch to setGameScore, and a side's third catch ends the game.
 */
#include "games/LightUp/LightUp_GameLayer.h"

namespace pelmora {
namespace {

constexpr int kWinningCatch = 3;
constexpr float kCageSpeed = 100;  // points a second, on a screen 768 wide
// Measured from the cage's centre to the mokli's. Before scaling it ends at 128, short of the
// gate's inner edge at 153, so a mokli is past the gate when that begins to hold it.
constexpr Size kCatchReach{48, 128};
constexpr float kWallHalfThickness = 5;

/// The cage's upper right quarter, from the post at its mouth to its waist.
constexpr std::array<Box, 4> kCageQuarter{{
    {.half = {8, 18}, .centre = {48, 148}},
    {.half = {12, 30}, .centre = {75.36f, 112.8f}, .angle = 5 * kPi / 16},
    {.half = {12, 30}, .centre = {112.8f, 75.36f}, .angle = 3 * kPi / 16},
    {.half = {12, 30}, .centre = {132.96f, 26.4f}, .angle = kPi / 16},
}};
// Before scaling, the posts leave a mouth from -40 to 40, and the gate, from -50 to 50, covers it.
constexpr Box kUpperGate{.half = {50, 5}, .centre = {0, 158}};

/// Tells a mokli that it has hit the cage hard. The cage's is the only body without user data.
class LightUp_ContactLister final : public b2ContactListener {
public:
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        constexpr float kHardImpulse = 15;
        auto* ball = userData(contact->GetFixtureB()).node<LightUp_Ball>();
        // Bodies without user data count as the cage here, so a new body in this world needs some.
        const bool onCage = !userData(contact->GetFixtureA()).isSet();
        if (ball && onCage && hardestImpulse(*impulse) > kHardImpulse) ball->playEffect();
    }
};

}  // namespace

bool LightUp_GameLayer::init() {
    GameBaseLayer::init();
    for (const BallType side : kSides) areas_[side] = add(make<LightUp_AreaLayer>(side, *this), {.z = 2});
    cage_ = add(sprite("LightUp_Bottle.png"), {.z = 2});
    world_.setContactListener(std::make_unique<LightUp_ContactLister>());
    // Needs the areas, whose zones set the width of the walls.
    createEdge();
    createLightBody();
    refreshNewGame();
    schedule(&LightUp_GameLayer::tick);
    return true;
}

void LightUp_GameLayer::createEdge() {
    for (const BallType side : kSides) {
        ground_.addBox({.half = {areas_[side]->zone().size.width / 2, kWallHalfThickness},
                        .centre = seenBy(side, {screenCentre().x, kWallHalfThickness})},
                       {.category = LightUp_Ball::kSolid});
    }
}

void LightUp_GameLayer::createLightBody() {
    cageBody_ = world_.createBody({.type = b2_kinematicBody, .at = screenCentre(), .bullet = true});
    // Mirrors the quarter both ways, which makes 16 wall boxes. A gate is symmetrical across, so
    // it is added once above and once below.
    for (const float up : {-1.0f, 1.0f}) {
        for (const float across : {-1.0f, 1.0f}) {
            for (const Box& box : kCageQuarter) {
                cageBody_.addBox(scaledBox(box, across, up), {.category = LightUp_Ball::kSolid});
            }
        }
        cageBody_.addBox(scaledBox(kUpperGate, 1, up), {.category = LightUp_Ball::kGates});
    }
}

void LightUp_GameLayer::refreshNewGame() {
    caught_ = {};
    cage_->setPosition(screenCentre());
}

void LightUp_GameLayer::startGame() {
    moveLight();
    for (const auto& area : areas_) area->startGame();
    schedule(&LightUp_GameLayer::checkScore);
}

void LightUp_GameLayer::tick(float seconds) {
    stepFinely(world_, seconds);
    // The moklis take their places from the bodies, while the cage goes the other way, from sprite
    // to body.
    world_.carryNodes();
    cageBody_.teleport(cage_->position());
}

// Goes to one side, then the other, and starts again. With a screen 768 wide and a cage of 268,
// the ends are 134 and 634: 2.5 seconds from the middle to the first, then 5 to the second.
void LightUp_GameLayer::moveLight() {
    const float width = screenSize().width;
    const float speed = kCageSpeed * width / 768;
    Vec2 first{std::trunc(cage_->width() / 2), cage_->y()};
    Vec2 second{std::trunc(width - cage_->width() / 2), cage_->y()};
    if (rightFirst_) std::swap(first, second);
    cage_->run(sequence(moveTo(distance(cage_->position(), first) / speed, first),
                        moveTo((width - cage_->width()) / speed, second), [this] { moveLight(); }));
}

void LightUp_GameLayer::checkScore() {
    const Size reach = kCatchReach * sizeScale();
    for (const auto& area : areas_) {
        for (const auto& ball : area->balls()) {
            // Moklis already caught are still listed and come by here too; capture ignores them
            // and leaves the list unchanged.
            const Vec2 offset = ball->position() - cageBody_.position();
            if (std::abs(offset.x) < reach.width && std::abs(offset.y) < reach.height) ball->capture();
        }
    }
}

void LightUp_GameLayer::setGameScore(BallType side) {
    // Equality, not at least, so that a side can end the game only once.
    if (++caught_[side] == kWinningCatch) gameOver();
}

// tick stays scheduled, so moklis in flight move on during the three seconds before the menu, but
// the areas no longer pass on their catches.
void LightUp_GameLayer::gameOver() {
    removeTouchDelegate();
    cage_->stopActions();
    for (const auto& area : areas_) area->gameOver();
    run(sequence(delay(3), [this] { showGameOverMenu(); }));
    playEffect("fx7.mp3");
}

void LightUp_GameLayer::removeTouchDelegate() {
    for (const auto& area : areas_) area->removeTouchDelegate();
}

void LightUp_GameLayer::deleteLastGame() {
    for (const auto& area : areas_) area->deleteLastGame();
}

void LightUp_GameLayer::quitGame() {
    // Ends tick as well, which only init schedules, so the world stands still from here on.
    unscheduleAll();
    deleteLastGame();
}

}  // namespace pelmora
