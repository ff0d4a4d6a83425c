/*
 * Runs one player's half of a lobbing game in its own physics world. A start serves a ball above
 * the dish and sets the clock going. Each tick then steps the world, moves the nodes with their
 * bodies and checks whether the contact listener has marked the current ball as scored. A goal or
 * a lost ball brings the next one, until the seventh goal or the end of the clock is reported to
 * the delegate, whose call to gameOver sets the flag that ends scoring and serving.
 */
#include "games/ShootBasket/ShootBasket_AreaLayer.h"

#include "games/ShootBasket/ShootBasket_ContactLister.h"
#include "games/common/Effects.h"

namespace pelmora {
namespace {

constexpr float kRoundSeconds = 20;
constexpr float kDishAcross = 0.254f;  // of the screen

/// The flask's left wall, from the neck down.
constexpr std::array<Box, 7> kFlaskWall{{
    {.half = {3, 30}, .centre = {-44, 110}, .angle = toRadians(3)},
    {.half = {3, 6}, .centre = {-42, 74}},
    {.half = {3, 20}, .centre = {-48, 50}, .angle = toRadians(-14)},
    {.half = {3, 66}, .centre = {-84, -26}, .angle = toRadians(-28)},
    {.half = {3, 6}, .centre = {-114, -90}, .angle = toRadians(2)},
    {.half = {3, 11}, .centre = {-107, -103}, .angle = toRadians(32)},
    {.half = {50, 3}, .centre = {-50, -110}},
}};

/// A tray and its two low rims.
constexpr std::array<Box, 3> kDish{{
    {.half = {68, 1}},
    {.half = {2, 12}, .centre = {-66, 8}},
    {.half = {2, 12}, .centre = {66, 8}},
}};

}  // namespace

ShootBasket_AreaLayer::ShootBasket_AreaLayer(BallType side, ShootBasketAreaLayerDelegate& delegate)
    : Layer({screenSize().width, screenSize().height / 2}), side_(side), delegate_(delegate) {
    setY(isRed(side) ? 0 : height());
    setRotation(facing(side));
    // The top edge keeps balls out of the rival's half. The sides and the bottom stay open, and a
    // ball that leaves there is removed and replaced.
    ceiling_.addEdge(size().at(0, 1), size().at(1, 1));
    world_.setContactListener(std::make_unique<ShootBasket_ContactLister>());
    schedule(&ShootBasket_AreaLayer::tick);
    setUI();
}

void ShootBasket_AreaLayer::setUI() {
    scoreLabel_ = add(make<ScoreLabel>(side_), {.at = screenAt(0.25f, 0.33f)});
    clock_ = add(make<ClockStrip>(side_, Vec2{41, 35} * layoutUnit()), {.z = 3});
    createBottle();
    createDish();
    createTouchArea();
    addGlassEdge(*this, side_, fmt::format("ShootBasket_Glass_{}.png", nameOf(side_)), 2);
}

Picture ShootBasket_AreaLayer::pictureOf(std::string_view part) const {
    return fmt::format("ShootBasket_{}_{}.png", part, numberOf(side_));
}

void ShootBasket_AreaLayer::createBottle() {
    const Picture flask = pictureOf("Flask");
    const Vec2 middle = screenAt(0.572f, 0) + flask.size().centre();
    add(sprite(flask), {.at = middle, .z = 1});

    flask_ = world_.createBody({.type = b2_kinematicBody, .at = middle});
    // The table holds only the left wall, and the second pass mirrors it. Its floor box reaches
    // from x = -100 to 0, so it meets its mirror image in the middle.
    for (const float across : {1.0f, -1.0f}) {
        for (const Box& box : kFlaskWall) flask_.addBox(scaledBox(box, across));
    }
    goalSensor_ = world_.createBody({.at = middle + flask.size().at(0, 0.35f), .data = kGoalSensor});
    goalSensor_.addBox({.half = Size{0.039f, 0.039f} * width()}, {.sensor = true});
}

void ShootBasket_AreaLayer::createDish() {
    const auto front = add(sprite(pictureOf("FrontDish")), {.at = screenAt(kDishAcross, 0.123f), .z = 1});
    add(sprite(pictureOf("BehindDish")), {.at = front->position() + front->size().at(0, 0.5f)});
    dish_ = world_.createBody({.type = b2_kinematicBody, .at = front->position(), .data = kScenery});
    for (const Box& box : kDish) dish_.addBox(scaledBox(box));
}

void ShootBasket_AreaLayer::createTouchArea() {
    const Picture area = pictureOf("TouchArea");
    add(sprite(area), {.at = screenCentre() + Vec2{7.7f * sizeScale(), -area.height()}, .anchor = Vec2{1, 0}});
    // The zone starts at the layer's origin and takes only its size from the picture. It has to be
    // set before the first ball is made with it.
    zone_ = {{}, area.size()};
}

void ShootBasket_AreaLayer::startGame() {
    createBall();
    timeLapse();
}

void ShootBasket_AreaLayer::timeLapse() {
    // 100 / 20 gives 5 percent a second, scaled by the layer's width against the background's.
    // This clock can still run out after the rival's seventh goal, and over_ then keeps the end
    // from being reported twice.
    clock_->runDown(100 / kRoundSeconds * width() / backgroundWidth(), [this] {
        if (!over_) delegate_.gameOver();
    });
}

void ShootBasket_AreaLayer::createBall() {
    const Vec2 aboveDish = screenAt(kDishAcross, 0.332f);
    playEffect("fx19.mp3");
    add(burst(side_), {.at = aboveDish, .scale = sizeScale(), .z = 10});
    // The goals so far are the index: 0 for the first ball, 6 for the last. With 7 at() would
    // throw, so no ball may follow the seventh goal.
    const int kind = kinds_.at(static_cast<size_t>(goals_));
    current_ = balls_.emplace_back(add(make<ShootBasket_Ball>(world_, side_, kind, zone_, aboveDish, *this)));
}

void ShootBasket_AreaLayer::removeBall(ShootBasket_Ball& ball) {
    ball.removeFromParent();
    std::erase(balls_, &ball);
    // A ball that has scored is no longer the current one, so losing it calls for no replacement.
    if (current_ != &ball) return;
    current_ = nullptr;
    if (!over_) createBall();
}

void ShootBasket_AreaLayer::tick(float seconds) {
    if (!over_ && clock_->percent() < 11) clock_->blinkIcon(0.3f);
    stepFinely(world_, seconds);
    world_.carryNodes();
    // The listener only sets a flag, because Box2D forbids creating bodies during a step. The next
    // ball is therefore made here, after it.
    if (!over_ && current_ && current_->hasScored()) scoreGoal();
}

void ShootBasket_AreaLayer::scoreGoal() {
    current_ = nullptr;
    playEffect("fx6.mp3");
    // The score has to rise first, since createBall picks the next kind by goals_.
    setPlayerScore(goals_ + 1);
    if (goals_ < kWinningGoals) {
        createBall();
    } else {
        clock_->stop();
        delegate_.gameOver();
    }
}

void ShootBasket_AreaLayer::setPlayerScore(int goals) {
    goals_ = goals;
    scoreLabel_->setScore(goals);
}

void ShootBasket_AreaLayer::gameOver() {
    over_ = true;
    clock_->steadyIcon();
    if (current_) current_->disableEffect();
}

void ShootBasket_AreaLayer::removeTouchDelegate() {
    if (current_) current_->touchEnd();
}

void ShootBasket_AreaLayer::deleteLastGame() {
    over_ = false;
    current_ = nullptr;
    discard(balls_);
    clock_->reset();
    setPlayerScore(0);
}

}  // namespace pelmora
