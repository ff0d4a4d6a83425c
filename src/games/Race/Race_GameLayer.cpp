/*
 * Scrolls two screen-wide segments of road past a vehicle that stays at a quarter of the screen's
 * width. Each tick moves both segments, refills one that has left on the left and puts it back
 * behind the other, then tests obstacles and coins against the vehicle. Refilling is also what
 * raises the speed. The buttons change only the lane, and a crash stops the ticks and leads to the
 * game over overlay once the blinking ends.
 */
#include "games/Race/Race_GameLayer.h"

namespace pelmora {
namespace {

constexpr int kLanes = 3;
constexpr int kMiddleLane = 1;
constexpr int kObstaclePoints = 1;
constexpr int kCoinPoints = 2;
constexpr int kHighestScore = 999;
// The tags of an obstacle.
constexpr int kAhead = 0;
// Marks an obstacle that has already scored, so that later frames don't count it again.
constexpr int kPassed = 1;

// Points a second.
constexpr float kFirstSpeed = 200;
constexpr float kSpeedGain = 13;
constexpr float kTopSpeed = 450;

// Items sit in sliding layers and the vehicle doesn't, so their boxes can be compared only in
// screen coordinates.
Rect screenBox(const Node& node) {
    return Rect::around(node.toScreen(node.size().centre()), node.size());
}

}  // namespace

bool Race_GameLayer::init() {
    GameBaseLayer::init();
    // The road comes first because laneY() reads its height, and the score labels are placed with
    // it.
    road_ = add(sprite("race_path.png"), {.at = screenCentre()});
    for (const BallType side : kSides) {
        scoreLabels_[side] =
            add(make<ScoreLabel>(side), {.at = seenBy(side, {screenCentre().x, laneY(0)}), .rotation = facing(side)});
    }
    vehicle_ = add(sprite("race_vehicle.png"));
    for (Segment& segment : segments_) segment.layer = add(make<Layer>());
    for (const BallType side : kSides) addButton(side);
    refreshNewGame();
    return true;
}

void Race_GameLayer::addButton(BallType side) {
    const Picture picture = fmt::format("race_{}_btn.png", lowerNameOf(side));
    buttons_[side] = add(make<Button>(Looks{picture}), {.at = seenBy(side, screenAt(0.5f, 0.125f))});
    // Buttons stay dead until setTouchDelegate() enables them.
    buttons_[side]->setEnabled(false);
    buttons_[side]->onTouch([this, side](Button::Event event) {
        if (event == Button::Event::Began) steer(side);
    });
    // A finger steers as it comes down and has no more to do, so one that rests on the button, or slid off it, keeps
    // the next press from nobody.
    buttons_[side]->setTakenOver(true);
}

void Race_GameLayer::enableButtons(bool enabled) {
    for (const auto& button : buttons_) button->setEnabled(enabled);
}

void Race_GameLayer::steer(BallType side) {
    playEffect("fx8.mp3");
    // At an outer lane the clamp leaves the vehicle where it is, though the sound still plays.
    lane_ = std::clamp(lane_ + (isRed(side) ? -1 : 1), 0, kLanes - 1);
    vehicle_->setY(laneY(lane_));
}

// Lanes are a third of the road apart: on a road 600 high they lie 200 below the centre, on it and
// 200 above.
float Race_GameLayer::laneY(int lane) const {
    return screenCentre().y + static_cast<float>(lane - kMiddleLane) * road_->height() / kLanes;
}

void Race_GameLayer::refreshNewGame() {
    lane_ = kMiddleLane;
    vehicle_->setPosition({screenSize().width / 4, laneY(lane_)});
    auto& [near, far] = segments_;
    generateCoinsAndObstacles(near, true);
    near.layer->setX(0);
    generateCoinsAndObstacles(far, false);
    far.layer->setX(screenSize().width);
    // This has to follow the filling, because filling the far segment adds a speed gain that a new
    // game must not start with.
    speed_ = kFirstSpeed * sizeScale();
}

void Race_GameLayer::generateCoinsAndObstacles(Segment& segment, bool first) {
    segment.obstacles.clear();
    segment.coins.clear();
    segment.layer->removeChildren();
    fillColumn(segment, 0.75f * screenSize().width);
    if (first) return;  // the vehicle starts where the other column would be
    fillColumn(segment, 0.25f * screenSize().width);
    // Each full refill adds 13, so from 200 the 20th one reaches the cap of 450. Scaling both
    // terms keeps the pace alike on all screen sizes.
    speed_ = std::min(speed_ + kSpeedGain * sizeScale(), kTopSpeed * sizeScale());
}

// Puts one or two items in a column and always leaves freeLane empty, so there is a way through.
void Race_GameLayer::fillColumn(Segment& segment, float x) {
    const int freeLane = randomBelow(kLanes);
    const bool twoItems = randomBit();
    int lane = randomBelow(kLanes);
    if (lane == freeLane) lane = (lane + 1) % kLanes;

    // A coin turns up in two of five pairs, but in only one of five single items.
    const bool coin = randomBelow(5) < (twoItems ? 2 : 1);
    addItem(segment, coin, x, lane);
    // The lane numbers 0, 1 and 2 add up to 3, so subtracting the two known ones gives the third:
    // with 0 free and 2 taken, it is 1. This holds for three lanes only. The second item is always
    // an obstacle.
    if (twoItems) addItem(segment, false, x, kLanes - freeLane - lane);
}

void Race_GameLayer::addItem(Segment& segment, bool coin, float x, int lane) {
    const auto item = segment.layer->add(sprite(coin ? "race_coin.png" : "race_obstacle.png"));
    // Shifts the item a quarter of its width left or right, or not at all.
    const float jitter = static_cast<float>(randomBelow(3) - 1) * item->width() / 4;
    item->setPosition({x + jitter, laneY(lane)});
    if (coin) {
        segment.coins.push_back(item);
    } else {
        item->setTag(kAhead);
        segment.obstacles.push_back(item);
    }
}

void Race_GameLayer::tick(float seconds) {
    const float width = screenSize().width;
    for (size_t i = 0; i < segments_.size(); ++i) {
        Layer& layer = *segments_[i].layer;
        layer.setX(layer.x() - speed_ * seconds);
        if (layer.x() >= -width) continue;
        generateCoinsAndObstacles(segments_[i], false);
        // With the other segment at -10 on a screen 1000 wide, this one goes to 990, just past the
        // right edge.
        layer.setX(segments_[1 - i].layer->x() + width);
    }
    checkContact();
}

void Race_GameLayer::checkContact() {
    for (const Segment& segment : segments_) {
        checkObstacles(segment);
        checkCoins(segment);
    }
}

void Race_GameLayer::checkObstacles(const Segment& segment) {
    const Rect vehicle = screenBox(*vehicle_);
    for (const auto& obstacle : segment.obstacles) {
        const Rect box = screenBox(*obstacle);
        // For an obstacle 100 wide centred at 300, this holds once the vehicle's left edge reaches
        // 320, although the box runs on to 350. The lane plays no part, so obstacles passed in
        // other lanes score too.
        const bool behind = vehicle.left() - box.centre().x >= 0.2f * box.size.width;  // its tail end is forgiven
        if (!behind && box.intersects(vehicle)) return crash(*obstacle);
        if (behind && obstacle->tag() == kAhead) {
            obstacle->setTag(kPassed);
            addScore(kObstaclePoints);
        }
    }
}

void Race_GameLayer::checkCoins(const Segment& segment) {
    for (const auto& coin : segment.coins) {
        if (!coin->isVisible() || !screenBox(*coin).intersects(screenBox(*vehicle_))) continue;
        playEffect("fx6.mp3");
        // Hiding marks the coin as taken without changing the list during the loop. The next
        // refill clears it away.
        coin->setVisible(false);
        addScore(kCoinPoints);
    }
}

void Race_GameLayer::addScore(int points) {
    // Points that would overshoot are dropped whole: at 998 a coin adds nothing, while an obstacle
    // still makes 999.
    if (score_ + points > kHighestScore) return;
    score_ += points;
    for (const auto& label : scoreLabels_) label->setScore(score_);
}

void Race_GameLayer::crash(Sprite& obstacle) {
    // Keeps setTouchDelegate() from enabling the buttons again after the crash.
    crashed_ = true;
    unscheduleAll();
    enableButtons(false);
    obstacle.run(blink(0.5f, 3));
    vehicle_->run(sequence(blink(0.5f, 3), [this] { gameOver(); }));
}

void Race_GameLayer::gameOver() {
    saveBestScore(SceneType::Race, score_);
    playEffect("fx7.mp3");
    showCorpGameOverLayer(score_, SceneType::Race);
}

}  // namespace pelmora
