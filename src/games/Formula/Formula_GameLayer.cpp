/*
 * Puts one sum before both players and gives it to whoever presses first. showFormula() flips the
 * labels and, halfway through, showNewFormula() changes the text, stores the answer in openAnswer_
 * and enables the buttons. The first press empties openAnswer_, then either scores and leads back
 * to showFormula() or makes the formula blink and ends the round. The clock can also end it in the
 * middle of a flip or a blink, so gameOver() has to clear away whatever is still running.
 */
#include "games/Formula/Formula_GameLayer.h"

namespace pelmora {
namespace {

constexpr float kRoundSeconds = 40;
constexpr float kFlipSeconds = 0.3f;
constexpr int kAnswers = 3;

Ref<Font> formulaAlphabet(BallType side) {
    return characterMap(fmt::format("formula_alphabet_{}.png", lowerNameOf(side)),
                        {std::trunc(52 * sizeScale()), std::trunc(66 * sizeScale())}, '0');
}

void playRightEffect() {
    playEffect("fx6.mp3");
}

}  // namespace

Formula_GameLayer::Formula_GameLayer() : GameBaseLayer(FallType::Vertical) {
    for (const int terms : {2, 3, 4}) pools_[terms] = generateFormulas(terms);
}

bool Formula_GameLayer::init() {
    GameBaseLayer::init();
    for (const BallType side : kSides) {
        initDesk(side);
        initButtons(side);
    }
    refreshNewGame();
    return true;
}

void Formula_GameLayer::initDesk(BallType side) {
    auto& [scoreLabel, formula] = desks_[side];
    clock_.addStrip(*this, side, {0.053f, 0.5f});
    scoreLabel = add(make<ScoreLabel>(side),
                     {.at = seenBy(side, screenAt(0.9f, 0.1f)), .rotation = facing(side), .scale = 0.6f});
    formula = add(make<Label>(formulaAlphabet(side), "00"), {.rotation = facing(side)});
    formula->setPosition(seenBy(side, screenCentre() - Vec2{0, formula->height()}));
}

void Formula_GameLayer::initButtons(BallType side) {
    for (int answer = 1; answer <= kAnswers; ++answer) {
        const Picture picture = fmt::format("formula_{}_{}.png", lowerNameOf(side), answer);
        // With three pictures 128 wide on a screen 768 wide, 384 is left over and 384 / 7.68 = 50
        // goes between neighbours, so the buttons stand 178 apart.
        const float pitch = picture.width() + (screenSize().width - kAnswers * picture.width()) / 7.68f;
        const Vec2 place = screenAt(0.5f, 0.25f) + Vec2{pitch * static_cast<float>(answer - 2), 0};
        buttons_.push_back(add(make<Button>(Looks{picture}), {.at = seenBy(side, place), .rotation = facing(side)}));
        buttons_.back()->onClick([this, answer, side] { checkAnswerIsRight(answer, side); });
        buttons_.back()->setTakenOver(true);  // a finger that slid off it keeps the answer from no other finger
    }
}

void Formula_GameLayer::enableAllButtons(bool enabled) {
    for (const auto& button : buttons_) button->setEnabled(enabled);
}

void Formula_GameLayer::refreshNewGame() {
    questionNumber_ = 1;
    scores_ = {};
    openAnswer_.reset();
    clock_.reset();
    for (const auto& [scoreLabel, formula] : desks_) {
        scoreLabel->setScore(0);
        formula->setVisible(false);
    }
    for (const auto& button : buttons_) button->dropFinger();
    enableAllButtons(false);
}

void Formula_GameLayer::startGame() {
    startGameTimes();
    showFormula();
}

void Formula_GameLayer::startGameTimes() {
    clock_.start(kRoundSeconds, [this] { gameOver(higherOf(scores_)); });
}

void Formula_GameLayer::showFormula() {
    const std::vector<Formula>& pool = pools_.at(termsOfQuestion(questionNumber_));
    const Formula& next = pool[static_cast<size_t>(randomBelow(static_cast<int>(pool.size())))];
    const Action flip = sequence(scaleTo(kFlipSeconds, {1, 0}), scaleTo(kFlipSeconds, 1));
    for (const Desk& desk : desks_) desk.formula->run(flip);
    // The text changes while the label is squashed flat, 0.3 seconds into a flip of 0.6. The
    // reference to the sum outlasts the delay because pools_ is filled in the constructor and not
    // changed afterwards.
    run(sequence(delay(kFlipSeconds), [this, &next] { showNewFormula(next); }));
}

void Formula_GameLayer::showNewFormula(const Formula& formula) {
    for (const Desk& desk : desks_) {
        desk.formula->setText(toFormulaAlphabet(formula.text));
        desk.formula->setVisible(true);
    }
    openAnswer_ = formula.answer;
    enableAllButtons(true);
}

void Formula_GameLayer::checkAnswerIsRight(int answer, BallType side) {
    playEffect("fx2.mp3");
    ++questionNumber_;
    // Emptying the answer as it is read lets one press count for a sum: a second press finds
    // nothing and neither scores nor loses.
    const std::optional<int> right = std::exchange(openAnswer_, std::nullopt);
    if (!right) return;
    if (answer == *right) {
        scoreAnswer(side);
    } else {
        desks_[side].formula->run(sequence(blink(0.8f, 3), [this, side] { gameOver(winnerIs(rivalOf(side))); }));
    }
}

void Formula_GameLayer::scoreAnswer(BallType side) {
    desks_[side].scoreLabel->setScore(++scores_[side]);
    // The next sum opens about 0.8 seconds after a right answer: 0.5 of pause and 0.3 until the
    // flip is halfway.
    run(sequence([this] { enableAllButtons(false); }, delay(0.5f), [] { playRightEffect(); },
                 [this] { showFormula(); }));
}

void Formula_GameLayer::gameOver(Winner winner) {
    // Without this, a next sum already on its way would still appear and enable the buttons after
    // the round had ended.
    stopActions();
    clock_.stop();
    for (const Desk& desk : desks_) {
        desk.formula->stopActions();  // a blink that the clock has overtaken would end the round again
        // The clock may have caught the label in the middle of a flip, with its height still
        // squashed.
        desk.formula->setScale(1);
    }
    playEffect("fx7.mp3");
    showGameOverLayer(winner);
}

}  // namespace pelmora
