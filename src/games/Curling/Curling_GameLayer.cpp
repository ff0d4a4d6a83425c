/*
 * Plays a match of eight throws in a walled physics world. startGame() makes one stone and next()
 * is called back when a stone stops; once none moves, it scores the whole rink and either starts
 * the rival's throw or ends the match. The length of balls_ serves as the throw counter, and
 * current_ marks the throw under way.
 */
#include "games/Curling/Curling_GameLayer.h"

#include <algorithm>

#include "games/Curling/Curling_ContactLister.h"
#include "games/common/Effects.h"

namespace pelmora {
namespace {

constexpr size_t kStonesEach = RemainingBlobIndicator::kStonesEach;
/// A stone is worth a point for each ring that it lies within.
constexpr std::array kRingRadii{53.0f, 103.0f, 156.0f, 226.0f};

/// No two in a row are alike.
PerSide<RemainingBlobIndicator::Kinds> drawKinds() {
    PerSide<RemainingBlobIndicator::Kinds> kinds;
    std::vector pool{3, 1, 2};
    std::optional<int> previous;
    for (auto& hand : kinds) {
        for (int& kind : hand) {
            // The kind just drawn stays out of the pool for one turn. After a 3 the pool is 1 and
            // 2; if 1 follows, the 3 returns and the next comes from 2 and 3. This carries over
            // from the first hand to the second.
            kind = takeRandom(pool);
            if (previous) pool.push_back(*previous);
            previous = kind;
        }
    }
    return kinds;
}

}  // namespace

bool Curling_GameLayer::init() {
    GameBaseLayer::init();
    for (const BallType side : kSides) {
        for (int kind = 1; Picture & picture : pictures_[side]) picture = Curling_Ball::pictureOf(side, kind++);
    }
    createWalls();
    world_.setContactListener(std::make_unique<Curling_ContactLister>());
    // Has to come before refreshNewGame(), which places the indicator by the red zone measured
    // here.
    createRink();
    schedule(&Curling_GameLayer::tick);
    refreshNewGame();
    return true;
}

void Curling_GameLayer::createWalls() {
    for (const float edge : {0.0f, 1.0f}) {
        ground_.addEdge(screenAt(edge, 0), screenAt(edge, 1));
        ground_.addEdge(screenAt(0, edge), screenAt(1, edge));
    }
}

void Curling_GameLayer::createRink() {
    add(sprite("Curling_BG.png"), {.at = screenCentre()});
    for (const BallType side : kSides) {
        const Picture zone = fmt::format("Curling_Touch{}.png", nameOf(side));
        zones_[side] = add(sprite(zone), {.at = seenBy(side, {screenCentre().x, zone.height() / 2})})->bounds();
    }
    for (const BallType side : kSides) {
        scoreLabels_[side] = add(make<ScoreLabel>(side), {.at = zones_[side].centre(), .rotation = facing(side)});
    }
}

void Curling_GameLayer::refreshNewGame() {
    kinds_ = drawKinds();
    indicator_ = add(make<RemainingBlobIndicator>(kinds_, zones_.red()), {.z = 2});
}

void Curling_GameLayer::startGame() {
    thrower_ = rivalOf(thrower_);
    const Vec2 start = seenBy(thrower_, screenAt(0.5f, 0.08f));
    playEffect("fx19.mp3");
    indicator_->eliminateOneBlobOfColor(thrower_);
    add(burst(thrower_), {.at = start, .rotation = facing(thrower_), .scale = 1.4f * sizeScale(), .z = 1});

    const size_t throws = balls_.size();
    // Players alternate, so throws / 2 is how many stones this one has already thrown. Throws 0
    // and 1 take index 3 and throws 6 and 7 take index 0, the same order in which the indicator
    // hides its icons.
    const int kind = kinds_[thrower_].at(kStonesEach - 1 - throws / 2);
    const Picture& picture = pictures_[thrower_].at(static_cast<size_t>(kind - 1));
    current_ = add(make<Curling_Ball>(world_, thrower_, picture, zones_[thrower_], start, *this),
                   {.tag = static_cast<int>(throws)});
    balls_.push_back(current_);
}

void Curling_GameLayer::next() {
    // Stones that stop in the same frame all report, and the first of them has ended the throw.
    if (!current_ || !current_->hasLeftZone()) return;
    // Stops at the first stone that still moves. checkActive() has set that stone to report again,
    // so this check is repeated when it comes to rest.
    if (std::ranges::any_of(balls_, [](const auto& ball) { return ball->checkActive(); })) return;
    current_ = nullptr;
    checkScore();
    setScoreLabel();
    if (balls_.size() < 2 * kStonesEach) {
        startGame();
    } else {
        playEffect("fx7.mp3");
        scheduleOnce(&Curling_GameLayer::gameOver, 2);
    }
}

int Curling_GameLayer::calculateScore(Vec2 position) {
    const float away = distance(position, screenCentre());
    // The rings are nested, so counting them gives the points: at a size scale of 1, a stone 40
    // from the centre earns 4, one at 120 earns 2 and one at 230 none.
    return static_cast<int>(std::ranges::count_if(kRingRadii, [=](float ring) { return away <= ring * sizeScale(); }));
}

void Curling_GameLayer::checkScore() {
    // Counted afresh after each throw, since a stone can knock earlier ones into or out of the
    // rings.
    totals_ = {};
    for (const auto& ball : balls_) totals_[ball->side()] += calculateScore(ball->centre());
    if (calculateScore(balls_.back()->centre()) > 0) playEffect("fx6.mp3");
}

void Curling_GameLayer::setScoreLabel() {
    for (const BallType side : kSides) scoreLabels_[side]->setScore(totals_[side]);
}

void Curling_GameLayer::gameOver() {
    discard(indicator_);
    showGameOverLayer(higherOf(totals_));
}

void Curling_GameLayer::deleteLastGame() {
    current_ = nullptr;
    totals_ = {};
    setScoreLabel();
    discard(balls_);
}

void Curling_GameLayer::quitGame() {
    unscheduleAll();
    deleteLastGame();
}

}  // namespace pelmora
