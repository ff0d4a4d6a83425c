/*
 * Runs a cooperative round against a shared clock. tick() slides two bands of balls leftwards and
 * recycles whichever has left the screen, while a tap on a capsule goes through touchCapsule() to
 * dock(), which offers it to the ball in line with it. Both players feed the one score_, shown on
 * both labels. A capsule that is taken is dealt a new colour, chosen so that its row keeps both.
 */
#include "games/Capsule/Capsule_GameLayer.h"

namespace pelmora {
namespace {

constexpr float kRoundSeconds = 40;
constexpr float kBandSpeed = 155;  // points a second
constexpr int kPlaces = 3;         // of balls on a band, and of capsules in a row

// The centre of one of three equal columns: on a screen 300 wide, 50, 150 and 250.
float placeX(int index) {
    return (static_cast<float>(index) + 0.5f) * screenSize().width / kPlaces;
}

/// The bands overlap a little, so that no seam shows.
float bandLength() {
    return screenSize().width - 2;
}

BallType randomColour() {
    return randomBit() ? BallType::Red : BallType::Blue;
}

}  // namespace

bool Capsule_GameLayer::init() {
    GameBaseLayer::init();
    for (const BallType side : kSides) addClockAndScore(side);
    refreshNewGame();
    return true;
}

void Capsule_GameLayer::addClockAndScore(BallType side) {
    clock_.addStrip(*this, side, {0.053f, isRed(side) ? 0.58f : 0.5f});
    scoreLabels_[side] = add(make<ScoreLabel>(side), {.rotation = facing(side)});
    scoreLabels_[side]->setPosition(seenBy(side, {0.8f * screenSize().width, 0.68f * scoreLabels_[side]->height()}));
}

void Capsule_GameLayer::refreshNewGame() {
    for (Band& band : bands_) {
        band.layer = add(make<Layer>());
        band.layer->add(sprite("capsule_band.png"), {.at = screenCentre()});
        generateBallsWithBand(band);
    }
    bands_.back().layer->setX(bandLength());
    for (const BallType row : kSides) generateCapsules(row);
}

void Capsule_GameLayer::generateBallsWithBand(Band& band) {
    discard(band.balls);
    for (int i = 0; i < kPlaces; ++i) {
        band.balls.push_back(band.layer->add(make<Capsule_Ball>(randomColour()),
                                             {.at = Vec2{placeX(i), screenCentre().y}, .z = 1, .tag = 1000}));
    }
}

void Capsule_GameLayer::generateCapsules(BallType row) {
    for (int i = 0; i < kPlaces; ++i) {
        // The last capsule is dealt with the earlier ones already in the row: after Blue and Blue
        // it must be Red, while after Blue and Red it may be either.
        const BallType colour = i < kPlaces - 1 ? randomColour() : dealColour(row, nullptr);
        const Vec2 place{placeX(i), seenBy(row, screenAt(0, 0.25f)).y};
        rows_[row].push_back(add(make<Capsule>(row, colour, *this), {.at = place, .rotation = facing(rivalOf(row))}));
    }
}

/// The colour that the rest of a row lacks, if any: a row always offers both.
BallType Capsule_GameLayer::dealColour(BallType row, const Capsule* replaced) const {
    PerSide<bool> offered;
    for (const auto& capsule : rows_[row]) {
        // The outgoing capsule must not count. If the Blue of Red, Red, Blue is replaced, only Red
        // is marked and the answer is Blue again; counting it would allow a random colour and
        // perhaps three Reds.
        if (capsule.get() != replaced) offered[capsule->colour()] = true;
    }
    if (!offered.blue()) return BallType::Blue;
    return offered.red() ? randomColour() : BallType::Red;
}

void Capsule_GameLayer::setTouchDelegate() {
    for (const auto& row : rows_) {
        for (const auto& capsule : row) capsule->setTouch();
    }
}

void Capsule_GameLayer::removeTouchDelegate() {
    for (const auto& row : rows_) {
        for (const auto& capsule : row) capsule->removeTouch();
    }
}

void Capsule_GameLayer::startGame() {
    startGameTimes();
    schedule(&Capsule_GameLayer::tick);
}

void Capsule_GameLayer::startGameTimes() {
    clock_.start(kRoundSeconds, [this] { gameOver(); });
}

void Capsule_GameLayer::tick(float seconds) {
    for (const Band& band : bands_) band.layer->setX(band.layer->x() - kBandSpeed * sizeScale() * seconds);
    // Runs after both bands have moved, so that the recycled one is placed against the other's
    // position in this frame. With a length of 318, a band at -319 while the other is at -1 goes
    // to 317.
    for (size_t i = 0; i < bands_.size(); ++i) {
        if (bands_[i].layer->x() >= -bandLength()) continue;
        generateBallsWithBand(bands_[i]);
        bands_[i].layer->setX(bands_[1 - i].layer->x() + bandLength());
    }
}

void Capsule_GameLayer::touchCapsule(Capsule& capsule) {
    const float nearMiss = screenSize().width / kPlaces / 2;
    for (const Band& band : bands_) {
        for (const auto& ball : band.balls) {
            // Balls are placed relative to their band, so the band's own x is added to compare
            // them with a capsule. Within half a capsule's width the ball is hit; from there to
            // half a column, 50 on a screen 300 wide, only the miss sounds, and beyond that
            // nothing happens.
            const float apart = std::abs(band.layer->x() + ball->x() - capsule.x());
            if (apart <= capsule.width() / 2) {
                dock(capsule, *ball);
            } else if (apart < nearMiss) {
                playEffect("fx15.mp3");
            }
        }
    }
}

void Capsule_GameLayer::dock(Capsule& capsule, Capsule_Ball& ball) {
    // Has to be read before offer(), which fills the slot. A refused capsule stays as it is, and
    // one that is taken changes only after the ball has copied its picture and colour.
    const bool fits = !ball.isFilled(capsule.row());
    playEffect(fits ? "fx2.mp3" : "fx15.mp3");
    if (ball.offer(capsule)) {
        ++score_;
        for (const auto& label : scoreLabels_) label->setScore(score_);
    }
    if (fits) updateCapsule(capsule);
}

void Capsule_GameLayer::gameOver() {
    saveBestScore(SceneType::Capsule, score_);
    playEffect("fx7.mp3");
    unscheduleAll();
    showCorpGameOverLayer(score_, SceneType::Capsule);
}

}  // namespace pelmora
