/*
 * Runs one player's half as a cycle. prepareDrop hangs a ball picture in the swinging bottle, a
 * tap swaps it for a physical blob, and the blob reports through nextRound when its fall is over;
 * timers then score a full stack, clear up and prepare the next drop. locked_ turns taps away
 * while no ball is ready, and over_ breaks the cycle once the clock has run out. stack_ holds the
 * base and each dropped blob, a missed one included until it is cleared away.
 */
#include "games/HighStack/HighStack_AreaLayer.h"

#include "games/common/Effects.h"

namespace pelmora {
namespace {

constexpr float kRoundSeconds = 40;
constexpr size_t kWinningStack = 3;
constexpr int kBallVariants = 3;
constexpr float kFirstLevel = 2;
constexpr float kLastLevel = 10;
constexpr float kTurningMargin = 210;  // nearer to a side than this, the next swing leads away from it

/// The right wall of the bottle, from the top down. Its neck is narrower than a blob.
constexpr std::array<Box, 3> kBottleWall{{
    {.half = {10, 36}, .centre = {52, 30}, .angle = toRadians(-4)},
    {.half = {10, 22}, .centre = {38, -20}, .angle = toRadians(-25)},
    {.half = {10, 12}, .centre = {30, -44}},
}};

float floorHeight() {
    return 0.04f * screenSize().width;
}

}  // namespace

HighStack_AreaLayer::HighStack_AreaLayer(BallType side, HighStack_AreaLayerDelegate& delegate)
    : side_(side), delegate_(delegate) {
    createWalls();
    schedule(&HighStack_AreaLayer::tick);
    setUI();
}

void HighStack_AreaLayer::createWalls() {
    const auto [width, lid] = screenAt(1, 0.5f);
    // On a screen 768 wide the floor is at 30.72 and the side walls stand 61.44 in from the edges.
    const float inset = 2 * floorHeight();
    ground_ = world_.createBody();
    for (const float x : {inset, width - inset}) ground_.addEdge({x, 0}, {x, lid});
    for (const float y : {floorHeight(), lid}) ground_.addEdge({0, y}, {width, y});
}

void HighStack_AreaLayer::setUI() {
    addGlassEdge(*this, side_, fmt::format("HighStack_Glass_{}.png", lowerNameOf(side_)), 2);
    scoreLabel_ = add(make<ScoreLabel>(side_), {.at = screenAt(0.5f, 0.25f)});
    clock_ = add(make<ClockStrip>(side_, Vec2{41, 35} * layoutUnit()), {.z = 3});
}

void HighStack_AreaLayer::tick(float seconds) {
    // The clock loses 100 / 40 = 2.5 percent a second, so the icon blinks from about 4.4 seconds
    // before the end and is steady for the last 0.2.
    if (clock_->percent() < 0.5f) {
        clock_->steadyIcon();
    } else if (clock_->percent() < 11) {
        clock_->blinkIcon(0.3f);
    }
    stepFinely(world_, seconds);
    if (!heldBall_) return;
    const float x = bottle_->x();
    heldBall_->setX(x);
    // The direction changes only near a side. On a screen 768 wide, a swing to the left counts as
    // such until x is 210 or less, and one to the right until x is 558 or more. During a drop no
    // ball is held, so the direction is kept for the next swing.
    swingsLeft_ = swingsLeft_ ? x > kTurningMargin : x >= screenSize().width - kTurningMargin;
}

void HighStack_AreaLayer::startGame() {
    over_ = false;
    level_ = kFirstLevel;
    variant_ = randomBelow(kBallVariants) + 1;
    createBase();
    prepareDrop();
    startGameTimes();
}

void HighStack_AreaLayer::createBase() {
    // Between 0.3 and 0.7 of the width, in steps of a tenth.
    const float x = screenSize().width * static_cast<float>(randomBelow(5) + 3) / 10;
    constexpr float kClearance = 0.5f;  // a ring body made on the very line of the floor would drop through it
    createNewBlob({x, floorHeight() + HighStack_Board::radius() + kClearance}).fixLine(ground_);
}

HighStack_Board& HighStack_AreaLayer::createNewBlob(Vec2 position) {
    // The picture follows variant_, which createBall set for the held ball, so a dropped blob
    // looks like the one that hung in the bottle.
    return *stack_.emplace_back(add(make<HighStack_Board>(world_, position, ballPicture())));
}

Picture HighStack_AreaLayer::ballPicture() const {
    return fmt::format("HighStack_Ball_{}_{}.png", numberOf(side_), variant_);
}

void HighStack_AreaLayer::prepareDrop() {
    locked_ = true;
    // Rises with each drop once there is a point, missed drops included: 2, 3, 4, 4.5, 5 and on to
    // 10.
    if (points_ > 0) level_ = std::min(level_ + (level_ < 4 ? 1 : 0.5f), kLastLevel);
    // The bottle comes first, because the ball is placed at its position. A bottle left from the
    // last drop stays where it was frozen.
    createBottle();
    createBall();
    moveBottle();
}

void HighStack_AreaLayer::createBottle() {
    if (bottle_) return;
    const Picture picture = fmt::format("HighStack_Bottle_{}.png", numberOf(side_));
    // Hangs with its upper edge on the middle line of the screen.
    bottle_ = add(sprite(picture), {.at = screenCentre() - Vec2{0, picture.height() / 2}, .z = 1});
}

void HighStack_AreaLayer::createBottleBody() {
    // Built at the spot where the bottle was frozen. It doesn't follow the sprite, so it has to be
    // gone before the bottle swings again.
    bottleBody_ = world_.createBody({.type = b2_kinematicBody, .at = bottle_->position()});
    for (const Box& box : kBottleWall) {
        // The table holds the right wall only; -1 mirrors it for the left one.
        for (const float across : {-1.0f, 1.0f}) bottleBody_.addBox(scaledBox(box, across));
    }
}

void HighStack_AreaLayer::createBall() {
    // From 2, for example, a draw of 0 gives 3 and a draw of 1 gives 1.
    variant_ = (variant_ + randomBelow(kBallVariants - 1)) % kBallVariants + 1;  // any but the last one
    heldBall_ = add(sprite(ballPicture()), {.at = bottle_->position(), .scale = 0.8f});
    heldBall_->setFlipped(true);  // as the blob that it becomes will draw it
    heldBall_->run(sequence(fadeIn(0.2f), [this] { locked_ = false; }));
}

// Moves to one turning point, then to the other, and starts again. At 768 wide these are 618 and
// 149, and level 2 gives 200 points a second, so a bottle at 384 needs 1.17 seconds to reach 618.
// The first leg is timed from where the bottle is, as a drop can leave it anywhere on its way.
void HighStack_AreaLayer::moveBottle() {
    const float width = screenSize().width;
    const float unit = width / 768;
    const float speed = level_ * 100 * unit;
    Vec2 first{std::trunc(0.805f * width), bottle_->y()};
    Vec2 second{std::trunc(0.195f * width), bottle_->y()};
    if (swingsLeft_) std::swap(first, second);
    bottle_->run(sequence(moveTo(distance(bottle_->position(), first) / speed, first),
                          moveTo((width - 400 * unit) / speed, second), [this] { moveBottle(); }));
}

void HighStack_AreaLayer::freezeBottle() {
    locked_ = true;
    bottle_->stopActions();
    // Also drops the callback at the end of the fade-in, which would unlock a half that has just
    // been locked.
    if (heldBall_) heldBall_->stopActions();
}

void HighStack_AreaLayer::touched() {
    if (locked_ || stack_.empty()) return;  // after a point, the next ball is ready just before the next base
    freezeBottle();
    createBottleBody();

    const float radius = HighStack_Board::radius();
    // Read before createNewBlob, which makes the new blob the last of the stack.
    const Vec2 top = stack_.back()->centre();
    HighStack_Board& blob = createNewBlob(heldBall_->position());
    discard(heldBall_);

    // Only the distance to the uppermost blob counts, so a tower may lean. With a radius of 28, a
    // blob 27 off its centre still lands and one 28 off misses.
    const bool missed = std::abs(blob.centre().x - top.x) >= radius;
    if (!missed) blob.fixLine(ground_);
    // A hit stops one diameter above the blob below: with a radius of 28 and that blob at 100, at
    // 156. A miss sinks on nearly to the floor.
    blob.startFalldown(missed ? floorHeight() + 1.5f * radius : top.y + 2 * radius, missed, *this);
}

void HighStack_AreaLayer::nextRound() {
    // A blob still falling when the clock runs out changes nothing more.
    if (over_) return;
    scheduleOnce(&HighStack_AreaLayer::cleanLastRound, 1);
    // The size alone is not enough, since a base, one hit and one miss are three blobs too.
    if (stack_.size() >= kWinningStack && !stack_.back()->hasMissed()) {
        scheduleOnce(&HighStack_AreaLayer::scoreStack, 0.8f);
    }
}

void HighStack_AreaLayer::scoreStack() {
    setPlayerScore(points_ + 1);
    // With the stack empty, touched ignores taps until createBase has laid a new base.
    for (const auto& blob : std::exchange(stack_, {})) removeBlob(*blob);
    scheduleOnce(&HighStack_AreaLayer::createBase, 0.5f);
}

void HighStack_AreaLayer::cleanLastRound() {
    if (over_) return;
    bottleBody_.reset();
    if (!stack_.empty() && stack_.back()->hasMissed()) {
        removeBlob(*stack_.back());
        stack_.pop_back();
    }
    prepareDrop();
}

void HighStack_AreaLayer::removeBlob(HighStack_Board& blob) {
    playEffect(blob.hasMissed() ? "fx15a.mp3" : "fx15.mp3");
    add(burst(side_), {.at = blob.centre(), .z = 1});
    blob.removeFromParent();
}

void HighStack_AreaLayer::setPlayerScore(int points) {
    points_ = points;
    if (points != 0) playEffect("fx6.mp3");
    scoreLabel_->setScore(points);
}

void HighStack_AreaLayer::startGameTimes() {
    clock_->runDown(100 / kRoundSeconds, [this] { gameOver(); });
}

void HighStack_AreaLayer::gameOver() {
    playEffect("fx7.mp3");
    over_ = true;
    freezeBottle();
    // The second's wait lets in a stack completed just before the end, whose point is added after
    // 0.8 seconds.
    scheduleOnce(&HighStack_AreaLayer::recordPoints, 1);
}

void HighStack_AreaLayer::recordPoints() {
    delegate_.setGameScore(points_, side_);
}

void HighStack_AreaLayer::deleteLastGame() {
    locked_ = true;
    // A stack scored late may still have its new base on the way, which would land in the cleared
    // half.
    unschedule(&HighStack_AreaLayer::createBase);
    discard(bottle_);
    discard(heldBall_);
    discard(stack_);
    bottleBody_.reset();
    clock_->reset();
    setPlayerScore(0);
}

}  // namespace pelmora
