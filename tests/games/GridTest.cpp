/*
 * Plays Grid by tapping moklis in the rows of each side's board. The own mokli in the bottom row
 * scores and the rows then move down, so row 1 becomes row 0. inRow() finds cells by where they
 * stand, so it matches just the rows that are at rest, and scoreOnce() waits for them after its
 * tap. The tests cover wrong taps, taps on moving rows, and fingers that slide off or outlast the
 * round.
 */
#include "support/GameTest.h"

namespace pelmora {
namespace {

using namespace testing;

class Grid : public GameTest {
protected:
    Grid() { startRound(SceneType::Grid); }

    /// The moklis of one colour in a row of a side's board, counted from that player's edge.
    static std::vector<Seen> inRow(BallType side, int row, BallType colour) {
        std::vector<Seen> cells = see(isRed(colour) ? "Mokli_Red_2.png" : "Mokli_Blue_2.png", side);
        // Rows are 128 points apart and row 1 lies at 0.23 of the height: on a screen 1000 high,
        // row 0 is at 102 and row 1 at 230.
        const float y = 0.23f * screenSize().height + 128 * static_cast<float>(row - 1);
        std::erase_if(cells, [=](const Seen& cell) { return std::abs(seenBy(side, cell.at).y - y) > 1; });
        return cells;
    }
    static int score(BallType side) { return std::stoi(see("ScoreLabel", side).at(0).text); }
    static int goal(BallType side) { return std::stoi(see("ScoreLabel", side).at(1).text); }

    void scoreOnce(BallType side) {
        game.tap(inRow(side, 0, side).at(0).at);
        game.wait(0.1);
    }
};

TEST_F(Grid, AFingerThatSlidOffACellKeepsTheBoardFromNoOtherFinger) {
    for (const BallType side : kSides) {
        const Vec2 cell = inRow(side, 0, rivalOf(side)).at(0).at;
        game.down(9, cell);
        // The finger slides off a rival's mokli, which must neither block the board nor count as a
        // wrong tap.
        game.move(9, seenBy(side, {320, 40}));
        scoreOnce(side);
        scoreOnce(side);
        game.up(9);
        EXPECT_EQ(score(side), 2) << nameOf(side);
    }
    EXPECT_EQ(game.count("effect fx4.mp3"), 0);
}

TEST_F(Grid, OnlyTheOwnMokliOfTheBottomRowEverScoresAndItsPlaceChanges) {
    EXPECT_THAT(goal(kRed), AllOf(AnyOf(20, 25, 30), goal(kBlue)));
    std::vector<float> places;
    for (int points = 0; points < goal(kRed) - 1; ++points) {
        ASSERT_THAT(inRow(kRed, 0, kRed), SizeIs(1));
        ASSERT_THAT(inRow(kRed, 0, kBlue), SizeIs(3));
        places.push_back(inRow(kRed, 0, kRed)[0].at.x);
        game.tap(inRow(kRed, 1, kRed).at(0).at);
        game.tap(inRow(kRed, 0, kBlue)[0].at);
        ASSERT_EQ(score(kRed), points);
        scoreOnce(kRed);
    }
    EXPECT_EQ(game.count("effect fx4.mp3"), goal(kRed) - 1);
    // Compares the places with themselves four rows later. The goal is at least 20, so at least 15
    // pairs are compared, and all would match if the rows merely repeated.
    EXPECT_FALSE(std::equal(places.begin() + 4, places.end(), places.begin())) << "the four rows came round unchanged";
    EXPECT_EQ(score(kBlue), 0);
    EXPECT_FALSE(resultIsShowing());
}

TEST_F(Grid, ARowTakesNoTapUntilItHasArrived) {
    const Vec2 next = inRow(kRed, 1, kRed).at(0).at;
    game.tap(inRow(kRed, 0, kRed).at(0).at);
    game.frames(2);
    // After two frames the next row is still on its way through 128 points, so a tap 80 below its
    // old place must not score.
    game.tap(next - Vec2{0, 80});
    EXPECT_EQ(score(kRed), 1);
}

TEST_F(Grid, ACellHeldWhileTheRivalWinsCountsForNothing) {
    game.down(1, inRow(kRed, 0, kRed).at(0).at);
    // Blue's last point ends the round while red's finger is still down; lifting it in the next
    // round must not score, but a fresh tap must.
    for (int left = goal(kBlue); left > 0; --left) scoreOnce(kBlue);
    EXPECT_THAT(winners(), ElementsAre(Winner::Blue));
    EXPECT_THAT(see("MenuItemMokli"), IsEmpty());

    goToNextRound(game);
    game.up(1);
    EXPECT_EQ(score(kRed), 0);
    scoreOnce(kRed);
    EXPECT_EQ(score(kRed), 1);
}

}  // namespace
}  // namespace pelmora
