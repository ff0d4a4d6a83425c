/*
 * Runs a two-player reaction duel as a chain of callbacks. startGame() picks an attacker and
 * schedules the prompt after a random wait, and the first button press from either area ends the
 * round, whether or not the prompt is out. The press fixes action_ and winner_, which both areas
 * animate and from which showGameOverMenu() later decides between a result and another round.
 */
#include "games/Boxing/Boxing_GameLayer.h"

namespace pelmora {
namespace {

constexpr int kLongestWaitTenths = 20;
constexpr int kAnimationsPerExchange = 4;  // two boxers in each of two areas

/// By BoxingAction.
constexpr std::array kExchangeSounds{"fx23.mp3", "fx16.mp3", "fx24.mp3"};

}  // namespace

Boxing_GameLayer::Boxing_GameLayer() : GameBaseLayer(FallType::Horizontal) {
    for (const BallType side : kSides) {
        areas_[side] = add(make<Boxing_AreaLayer>(side, *this), {.at = seenBy(side, {}), .rotation = facing(side)});
    }
    refreshNewGame();
}

void Boxing_GameLayer::refreshNewGame() {
    promptShown_ = false;
    finishedAnimations_ = 0;
    for (const auto& area : areas_) area->refreshNewGame();
}

void Boxing_GameLayer::setTouchDelegate() {
    for (const auto& area : areas_) area->setTouchDelegate();
}

void Boxing_GameLayer::removeTouchDelegate() {
    for (const auto& area : areas_) area->removeTouchDelegate();
}

void Boxing_GameLayer::startGame() {
    attacker_ = randomBit() ? BallType::Blue : BallType::Red;
    for (const auto& area : areas_) area->enableTouch();
    // A draw of 0 to 20 tenths gives a wait of 0 to 2 seconds in steps of 0.1.
    scheduleOnce(&Boxing_GameLayer::showAction, static_cast<float>(randomBelow(kLongestWaitTenths + 1)) / 10);
}

BoxingAction Boxing_GameLayer::promptFor(BallType side) const {
    return side == attacker_ ? BoxingAction::Attack : BoxingAction::Parry;
}

void Boxing_GameLayer::showAction() {
    promptShown_ = true;
    for (const BallType side : kSides) areas_[side]->showAction(promptFor(side), true);
}

void Boxing_GameLayer::buttonPressed(BoxingButtonType button, BallType side) {
    // A press during the wait must cancel the prompt, which would otherwise appear in the middle
    // of the exchange.
    unschedule(&Boxing_GameLayer::showAction);
    for (const auto& area : areas_) area->disenableTouch();

    action_ = button == BoxingButtonType::Attack ? BoxingAction::Attack : BoxingAction::Parry;
    winner_ = side;
    // A foul replaces both action_ and winner_, so it has to be settled before the areas and the
    // sound use them. promptShown_ is cleared only afterwards, because callFoul() still reads it.
    if (!promptShown_ || action_ != promptFor(side)) callFoul(side);

    for (const auto& area : areas_) area->doAction(action_, winner_);
    playEffect(kExchangeSounds[static_cast<size_t>(action_)]);
    promptShown_ = false;
}

void Boxing_GameLayer::callFoul(BallType offender) {
    action_ = BoxingAction::Foul;
    winner_ = rivalOf(offender);
    areas_[offender]->showAction(BoxingAction::Foul, false);
    if (promptShown_) areas_[winner_]->showAction(promptFor(winner_), false);
}

void Boxing_GameLayer::animateFinished() {
    // Counts the reports from both areas and goes on at the fourth only. refreshNewGame() sets the
    // count back to 0, without which the next exchange would never reach four.
    if (++finishedAnimations_ != kAnimationsPerExchange) return;
    if (action_ != BoxingAction::Parry) playEffect("fx7.mp3");
    scheduleOnce(&Boxing_GameLayer::showGameOverMenu, 1);
}

void Boxing_GameLayer::showGameOverMenu() {
    if (action_ == BoxingAction::Parry) {
        removeTouchDelegate();
        resetGame();
        showReadyLayer();
    } else {
        showGameOverLayer(winnerIs(winner_));
    }
}

}  // namespace pelmora
