/*
 * Runs a round from the race through alternating turns. Taps come in from the two sets and go to
 * judgeTap; a completed set ends the race or, in a turn, flies across and hands the turn to the
 * rival. Meanwhile a tick each second draws on the bank of the side whose turn it is. The phase
 * decides what a tap or a tick may do, so it has to change together with the sets and the clock.
 */
#include "games/Order/OrderGameLayer.h"

#include "games/common/Deal.h"
#include "games/common/Effects.h"

namespace pelmora {
namespace {

constexpr int kBankSeconds = 10;

}  // namespace

OrderGameLayer::OrderGameLayer() {
    clock_ = add(sprite("clock_2.png"), {.at = screenCentre()});
    for (const BallType side : kSides) {
        bankLabels_[side] = clock_->add(make<ScoreLabel>(side, 0, 1), {.at = clock_->size().centre(), .scale = 0.4f});
        sets_[side].create(*this, side, [this, side](size_t index) { judgeTap(side, index); });
    }
}

void OrderGameLayer::refreshNewGame() {
    phase_ = Phase::Waiting;
    // Also drops a flight still under way, whose endFlight would otherwise start a turn in the new
    // round.
    clock_->stopActions();
    clock_->setOpacity(0);
    for (const BallType side : kSides) {
        sets_[side].reset();
        banks_[side] = kBankSeconds;
        bankLabels_[side]->setScore(kBankSeconds);
        bankLabels_[side]->setVisible(false);
    }
}

void OrderGameLayer::startGame() {
    setFlags(Side::Both);
    phase_ = Phase::Race;
    schedule(&OrderGameLayer::countDown, 1);
}

void OrderGameLayer::setFlags(Side dealtTo) {
    for (const BallType side : kSides) {
        if (dealtTo == (isRed(side) ? Side::Blue : Side::Red)) continue;
        // Shuffled anew for each side, so the two orders are drawn separately.
        shuffleByTime(order_);
        sets_[side].deal(order_, dealtTo == Side::Both);
    }
}

void OrderGameLayer::judgeTap(BallType side, size_t index) {
    if (phase_ == Phase::Waiting) return;
    if (sets_[side].take(index)) {
        playEffect("fx2.mp3");
        checkSetCompletion(side);
    } else {
        playEffect("fx4.mp3");
        // A wrong tap is free in the race but later costs a second. If that second was the last,
        // the round is over and nothing wobbles.
        if (phase_ == Phase::Race || spendSecond(side)) sets_[side].wobble(index);
    }
}

void OrderGameLayer::checkSetCompletion(BallType side) {
    if (!sets_[side].isComplete()) return;
    playEffect("fx6.mp3");
    if (phase_ == Phase::Race) {
        endRace(side);
    } else {
        startFlight(side);
    }
}

// Deals no new numbers: the slower side goes on with the set it has, and what it ticked off in the
// race still counts.
void OrderGameLayer::endRace(BallType first) {
    sets_[first].vanish();
    clock_->run(fadeIn(OrderSet::kFadeSeconds));
    clock_->setRotation(facing(rivalOf(first)));
    resting_ = BallType::Red;
    showTurn(rivalOf(first));
}

void OrderGameLayer::startFlight(BallType from) {
    phase_ = Phase::Flight;
    sets_[from].fly();
    for (OrderSet& set : sets_) set.showBadges(false);
    // The clock's half turn lasts as long as the flight, so the sets change places just as the
    // moklies arrive.
    clock_->run(sequence(rotateBy(OrderSet::kFlightSeconds, 180), [this, from] { endFlight(from); }));
}

void OrderGameLayer::endFlight(BallType from) {
    const BallType to = rivalOf(from);
    // Dealt while both rows of badges are hidden; showTurn then uncovers only the row of the side
    // to play.
    setFlags(Side::Both);
    sets_[from].land();
    sets_[to].appear();
    sets_[to].addParticleEffect();
    showTurn(to);
}

void OrderGameLayer::showTurn(BallType side) {
    phase_ = Phase::Turn;
    clock_->setPicture(fmt::format("clock_{}.png", indexOf(side)));
    for (const BallType owner : kSides) {
        sets_[owner].showBadges(owner == side);
        bankLabels_[owner]->setVisible(owner == side);
    }
}

void OrderGameLayer::countDown() {
    if (phase_ == Phase::Race) return;
    for (const BallType side : kSides) {
        if (sets_[side].isGone()) {
            resting_ = side;
        } else if (phase_ == Phase::Turn && resting_ != side && !spendSecond(side)) {
            // The round has just ended, so the other side must not be looked at any more.
            return;
        }
    }
}

bool OrderGameLayer::spendSecond(BallType side) {
    // From a bank of ten, nine seconds can be spent and the tenth ends the round, before the label
    // would show 0.
    if (--banks_[side] <= 0) {
        gameOver(rivalOf(side));
        return false;
    }
    bankLabels_[side]->setScore(banks_[side]);
    return true;
}

void OrderGameLayer::stopPlay() {
    // The phase stays as it was, so it is the switched-off buttons that keep new taps from being
    // judged.
    unschedule(&OrderGameLayer::countDown);
    for (OrderSet& set : sets_) set.switchOff();
}

}  // namespace pelmora
