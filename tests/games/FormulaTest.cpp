/*
 * Checks the pools of sums first, then the game that shows them. The game tests read the sum on
 * show, look it up among the generated formulas to learn its answer, and press the right or a
 * wrong button for a side. A right answer scores and brings a new sum, a wrong one loses the
 * round, and the clock can end it first. Answers count only once the new sum is on show, so the
 * tests wait a second before they press.
 */
#include <fmt/core.h>

#include <algorithm>

#include "games/Formula/Formulas.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

// The counts fit terms from 1 to 3 joined by plus or minus: 1+1, 1+2, 2+1, 2-1, 3-1 and 3-2 are
// the six of two terms.
TEST(Formulas, ThePoolsHoldEverySumWithAnAnswerFromOneToThree) {
    EXPECT_EQ(generateFormulas(2).size(), 6U);
    EXPECT_EQ(generateFormulas(3).size(), 40U);
    EXPECT_EQ(generateFormulas(4).size(), 180U);
    EXPECT_EQ(std::ranges::count(generateFormulas(3), 2, &Formula::answer), 14);
}

class FormulaGame : public GameTest {
protected:
    FormulaGame() { startRound(SceneType::Formula); }

    static std::string sum() { return spot("formula_alphabet_red.png")->text; }
    // Whole division, so a text of 4 or 5 characters counts as two terms.
    static int terms() { return static_cast<int>(sum().size() / 2); }
    static int rightAnswer() {
        // The formulas are turned into the characters of the label before comparing. If none
        // matches, the result is 0, which is no button's number.
        for (const auto& [text, answer] : generateFormulas(terms())) {
            if (toFormulaAlphabet(text) == sum()) return answer;
        }
        return 0;
    }
    static std::string score(BallType side) { return spot("ScoreLabel", side)->text; }

    void press(BallType side, int answer) { game.tap(spot(fmt::format("formula_*_{}.png", answer), side)->at); }
    void answerRightly(BallType side) { press(side, rightAnswer()); }
    // Steps to the next button and wraps round, so 1 gives 2, 2 gives 3 and 3 gives 1, never the
    // right one.
    void answerWrongly(BallType side) { press(side, rightAnswer() % 3 + 1); }
};

TEST_F(FormulaGame, SumsGrowLongerAndAWrongAnswerLosesEvenWithTheLead) {
    for (const int expected : {2, 3, 2, 3, 3, 4, 3, 3, 3, 4, 4}) {
        game.wait(1);
        EXPECT_EQ(terms(), expected);
        answerRightly(kRed);
    }
    game.wait(1);
    EXPECT_EQ(score(kRed), "11");
    answerWrongly(kRed);
    // Red's mistake has already decided the round, so blue's right answer must not score.
    answerRightly(kBlue);
    EXPECT_EQ(score(kBlue), "00");
    EXPECT_EQ(waitForResult(1), Winner::Blue);
}

TEST_F(FormulaGame, TakesNoAnswerWhileTheOldSumIsStillOnShow) {
    game.wait(1);
    const std::string old = sum();
    answerRightly(kRed);
    game.wait(0.55);
    // Pausing and resuming in the gap must not open the buttons early.
    pressPause(game);
    pressResume(game);
    for (const int answer : {1, 2, 3}) press(kBlue, answer);
    ASSERT_EQ(sum(), old);
    EXPECT_EQ(game.count("effect fx2.mp3"), 1);

    game.wait(1);
    answerRightly(kBlue);
    EXPECT_EQ(score(kBlue), "01");
}

TEST_F(FormulaGame, TheClockOvertakesALateBlinkAndEqualScoresDraw) {
    // The wrong answer comes so late that time runs out before its loss takes effect. The round
    // ends as a draw, and the second's wait shows that no other result follows.
    game.wait(39.6);
    answerWrongly(kRed);
    EXPECT_EQ(waitForResult(0.5), Winner::Draw);
    game.wait(1);
    EXPECT_EQ(game.count("effect fx7.mp3"), 1);
}

TEST_F(FormulaGame, AFingerThatSlidOffAnAnswerKeepsItFromNoOtherFinger) {
    game.wait(1);
    for (const BallType side : kSides) {
        const Vec2 answer = spot(fmt::format("formula_*_{}.png", rightAnswer()), side)->at;
        // Finger 9 stays down after sliding off, so the right answer has to be taken from another
        // finger on the same button.
        game.down(9, answer);
        game.move(9, seenBy(side, {320, 100}));
        answerRightly(side);
        game.up(9);
        EXPECT_EQ(score(side), "01") << nameOf(side);
        game.wait(1);
    }
}

TEST_F(FormulaGame, AFingerHeldSinceTheLastRoundGivesNoAnswer) {
    game.wait(1);
    game.down(1, spot("formula_blue_1.png")->at);
    answerWrongly(kRed);
    ASSERT_TRUE(waitForResult(1));
    goToNextRound(game);
    game.wait(1);
    game.events.clear();
    // The press began in the round before, so its release must cause no event at all.
    game.up(1);
    EXPECT_THAT(game.events, testing::IsEmpty());
}

}  // namespace
}  // namespace pelmora
