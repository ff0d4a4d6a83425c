/*
 * Keeps one side supplied with moklis. Each one reports through removeBall when it is out of play,
 * which queues a wait of two seconds; checkResurgenceQueue counts the waits and then puts a new
 * mokli in the roomiest slot. Caught ones stay in balls_, as they go on riding in the cage, while
 * burst ones are dropped from it.
 */
#include "games/LightUp/LightUp_AreaLayer.h"

#include <algorithm>

#include "games/common/Effects.h"

namespace pelmora {
namespace {

constexpr float kOpeningInterval = 0.1f;
constexpr float kResurgenceSeconds = 2;

}  // namespace

LightUp_AreaLayer::LightUp_AreaLayer(BallType side, LightUpAreaLayerDelegate& delegate)
    : Layer({screenSize().width, screenSize().height / 2}), side_(side), delegate_(delegate) {
    setY(isRed(side) ? 0 : height());
    setRotation(facing(side));
    createTouchArea();
    initPositions();
    schedule(&LightUp_AreaLayer::checkResurgenceQueue);
}

void LightUp_AreaLayer::createTouchArea() {
    const Picture picture = fmt::format("LightUp_Area_{}.png", numberOf(side_));
    const Vec2 middle{width() / 2, picture.height() / 2};
    add(sprite(picture), {.at = middle});
    // The sprite is placed in this layer's points, but the moklis are children of the game layer,
    // so the zone is kept in that layer's points.
    zone_ = Rect::around(seenBy(side_, middle), picture.size());
}

void LightUp_AreaLayer::initPositions() {
    const float mokli = std::trunc(0.7f * mokliPicture(side_, 1).width());
    // With a zone 600 wide, moklis of 70 and a screen of 768, the gap is 130 and the slots are at
    // 170.8, 370.8 and 570.8.
    const float gap = (zone_.size.width - 3 * mokli) / 3;
    float x = 0.6f * (width() - zone_.size.width) + mokli;
    for (Vec2& slot : slots_) {
        slot = {x, zone_.centre().y};
        x += mokli + gap;
    }
}

void LightUp_AreaLayer::startGame() {
    over_ = false;
    createBall();
}

void LightUp_AreaLayer::createBall() {
    std::vector pool(slots_.begin(), slots_.end());
    // The slots fill in random order after 0.1, 0.2 and 0.3 seconds.
    for (float wait = kOpeningInterval; !pool.empty(); wait += kOpeningInterval) {
        run(sequence(delay(wait), [this, slot = takeRandom(pool)] { createLight(slot); }));
    }
}

void LightUp_AreaLayer::createLight(Vec2 slot) {
    balls_.push_back(parent()->add(make<LightUp_Ball>(delegate_.getWorld(), side_, zone_, slot, *this)));
    parent()->add(burst(side_), {.at = slot, .scale = 1.4f * sizeScale(), .z = 1});
}

void LightUp_AreaLayer::removeBall(LightUp_Ball& ball, bool caught) {
    if (!caught) {
        ball.removeFromParent();
        // Comes after removeFromParent, as it gives up this area's reference; ball isn't used
        // again below.
        std::erase(balls_, &ball);
    }
    if (over_) return;
    resurgenceQueue_.push_back(0);
    if (caught) delegate_.setGameScore(side_);
}

void LightUp_AreaLayer::checkResurgenceQueue(float seconds) {
    for (float& waited : resurgenceQueue_) waited += seconds;
    // All waits grow by the same amount, so the front is always the longest. Two that are due in
    // one frame are both served.
    while (!resurgenceQueue_.empty() && resurgenceQueue_.front() >= kResurgenceSeconds) {
        resurgenceQueue_.erase(resurgenceQueue_.begin());
        resurgence();
    }
}

void LightUp_AreaLayer::resurgence() {
    // The distance to the nearest mokli. If these are 40, 300 and 120, the second slot is taken;
    // with no mokli about, all are equal and the first is.
    const auto roomAround = [this](Vec2 slot) {
        float room = std::numeric_limits<float>::max();
        for (const auto& ball : balls_) room = std::min(room, distance(slot, ball->position()));
        return room;
    };
    createLight(*std::ranges::max_element(slots_, {}, roomAround));
}

void LightUp_AreaLayer::gameOver() {
    over_ = true;
    for (const auto& ball : balls_) ball->disableEffect();
}

void LightUp_AreaLayer::removeTouchDelegate() {
    for (const auto& ball : balls_) ball->removeTouchDelegate();
}

void LightUp_AreaLayer::deleteLastGame() {
    // Drops opening moklis that are still delayed, which would otherwise appear after the
    // clearing.
    stopActions();
    discard(balls_);
}

}  // namespace pelmora
