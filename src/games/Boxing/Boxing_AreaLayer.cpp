/*
 * Shows one player's side of a bout: two boxers, a prompt and two buttons, with presses and
 * finished animations passed on to the delegate. The constructor neither places the prompt nor
 * hides the foul sign, so refreshNewGame() has to run before play. A button fires when two
 * switches are both on: setTouchDelegate() makes it listen, and enableTouch() lets it react.
 */
#include "games/Boxing/Boxing_AreaLayer.h"

namespace pelmora {
namespace {

struct Poses {
    std::string_view winner;
    std::string_view loser;
};

/// By BoxingAction.
constexpr std::array<Poses, 4> kPoses{
    {{"Attack", "Hurt"}, {"Parry", "Attack"}, {"Attack", "Hurt"}, {"Await", "Await"}}};

Action animationWithFrame(std::string_view pose, BallType boxer, float secondsEach) {
    const auto frame = [&](int number) -> Picture {
        return fmt::format("Boxing_{}_{}_{}.png", pose, numberOf(boxer), number);
    };
    return animate({frame(1), frame(2)}, secondsEach);
}

Picture promptPicture(BallType side, BoxingAction action) {
    return fmt::format("Boxing_Action_{}_{}_{}.png", numberOf(side), static_cast<int>(action), languageSuffix());
}

}  // namespace

Boxing_AreaLayer::Boxing_AreaLayer(BallType side, BoxingAreaLayerDelegate& delegate)
    : side_(side), delegate_(delegate) {
    for (const BallType boxer : kSides) {
        boxers_[boxer] = add(sprite(fmt::format("Boxing_Await_{}_1.png", numberOf(boxer))),
                             {.at = screenAt(boxer == side ? 0.35f : 0.65f, 0.3f)});
        // In blue's area the two boxers have changed places, so both pictures are mirrored to keep
        // them facing each other.
        boxers_[boxer]->setFlipped(!isRed(side));
    }
    prompt_ = add(sprite(promptPicture(side, BoxingAction::Foul)));
    attack_ = add(make<Boxing_Button>(BoxingButtonType::Attack, side, *this));
    attack_->setPosition(screenAt(0.044f, 0.0208f) + attack_->size().centre());
    defend_ = add(make<Boxing_Button>(BoxingButtonType::Defend, side, *this));
    // Puts the button's bottom-right corner at the point, as the attack button has its bottom-left
    // there: at x 956, a button 100 wide is centred on 906.
    defend_->setPosition(screenAt(0.956f, 0.0208f) + defend_->size().at(-0.5f, 0.5f));
    foul_ = add(sprite("Boxing_Foul.png"), {.at = screenAt(0.372f, 0.413f)});
}

void Boxing_AreaLayer::refreshNewGame() {
    resetAction();
    for (const BallType boxer : kSides) boxers_[boxer]->run(forever(animationWithFrame("Await", boxer, 0.25f)));
    disenableTouch();
    foul_->setVisible(false);
}

void Boxing_AreaLayer::setTouchDelegate() {
    for (const auto& button : {attack_, defend_}) button->setTouchDelegate();
}

void Boxing_AreaLayer::removeTouchDelegate() {
    for (const auto& button : {attack_, defend_}) button->removeTouchDelegate();
}

void Boxing_AreaLayer::enableTouch() {
    for (const auto& button : {attack_, defend_}) button->setEnabled(true);
}

void Boxing_AreaLayer::disenableTouch() {
    for (const auto& button : {attack_, defend_}) button->setEnabled(false);
}

void Boxing_AreaLayer::resetAction() {
    prompt_->stopActions();
    // Depends on the attack button's height, so that button must already be in place.
    prompt_->setPosition(screenAt(0.5f, 0.06f) + Vec2{0, attack_->y()});
    prompt_->setOpacity(0);
}

void Boxing_AreaLayer::showAction(BoxingAction action, bool animated) {
    prompt_->setPicture(promptPicture(side_, action));
    resetAction();
    if (animated) {
        // The target is read while the prompt is still at its resting place. Were setY(0) to come
        // first, it would be told to move to the bottom. The whole show lasts 0.3 + 1 + 0.4 = 1.7
        // seconds.
        prompt_->run(sequence(together(moveTo(0.3f, prompt_->position()), fadeIn(0.3f)), delay(1), fadeOut(0.4f)));
        prompt_->setY(0);
    } else {
        prompt_->setOpacity(255);
    }
}

void Boxing_AreaLayer::doAction(BoxingAction action, BallType winner) {
    if (action == BoxingAction::Foul) foul_->setVisible(true);
    const Poses& poses = kPoses[static_cast<size_t>(action)];
    doActionFrame(poses.winner, winner);
    doActionFrame(poses.loser, rivalOf(winner));
}

void Boxing_AreaLayer::doActionFrame(std::string_view pose, BallType boxer) {
    // Ends the idle loop, which would otherwise run on beneath the pose. A pose cut short here
    // never reports that it finished.
    boxers_[boxer]->stopActions();
    // Both boxers report, so an exchange left to play out calls animateFinished() twice for this
    // area.
    boxers_[boxer]->run(sequence(animationWithFrame(pose, boxer, 0.1f), [this] { delegate_.animateFinished(); }));
}

}  // namespace pelmora
