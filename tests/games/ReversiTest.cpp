/*
 * Follows a round by counting the cells that show each side's picture. A tap turns a cell over to
 * the rival, and the side with more cells when the ten seconds are up wins, or at once the one
 * that has them all. The counts are read afresh after each step, since a list taken earlier does
 * not change with the screen.
 */
#include "engine/scene/Director.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

class Reversi : public GameTest {
protected:
    Reversi() { startRound(SceneType::Reversi); }

    static std::vector<Seen> cells(BallType side) { return see(isRed(side) ? "Mokli_Red_2.png" : "Mokli_Blue_2.png"); }
};

TEST_F(Reversi, SevenAgainstSixWinsAfterTenSeconds) {
    const BallType ahead = cells(kRed).size() == 7 ? kRed : kBlue;
    ASSERT_EQ(cells(ahead).size(), 7U);
    ASSERT_EQ(cells(rivalOf(ahead)).size(), 6U);

    // A drag that begins on the cell and ends 100 points off leaves 7 against 6. The tap then
    // makes it 6 against 7, so the side that began behind wins.
    const Vec2 cell = cells(ahead).front().at;
    game.drag(cell, cell + Vec2{0, 100}, 1);
    EXPECT_EQ(cells(ahead).size(), 7U);
    game.tap(cell);
    EXPECT_EQ(game.count(isRed(ahead) ? "effect fx2.mp3" : "effect fx8.mp3"), 1);

    game.wait(9.9);
    EXPECT_FALSE(resultIsShowing());
    EXPECT_EQ(waitForResult(0.1), winnerIs(rivalOf(ahead)));
    game.wait(1);
    EXPECT_EQ(game.count("effect fx7.mp3"), 1);
}

TEST_F(Reversi, AFingerHeldOnACellOrSlidOffItKeepsItFromNobody) {
    const std::vector<Seen> red = cells(kRed);
    game.down(1, red[0].at);
    game.down(2, red[1].at);
    game.slide(2, red[1].at, red[1].at + Vec2{0, 100}, 3);
    for (const size_t held : {0, 1}) game.tap(red[held].at);
    EXPECT_EQ(cells(kRed).size(), red.size() - 2);
    game.up(1);
    game.up(2);
    EXPECT_EQ(cells(kRed).size(), red.size() - 2) << "a press that another finger took over turns nothing";
}

TEST_F(Reversi, AllThirteenWinAtOnceButNotUnderThePauseAndAFingerHeldThroughItTurnsNothing) {
    const size_t blue = cells(kBlue).size();
    game.down(1, cells(kBlue).front().at);
    pressPause(game);
    for (const Seen& cell : cells(kRed)) game.tap(cell.at);
    EXPECT_TRUE(director().isPaused());
    EXPECT_EQ(cells(kBlue).size(), blue);
    pressResume(game);
    game.up(1);
    EXPECT_EQ(cells(kBlue).size(), blue);
    for (const Seen& cell : cells(kRed)) game.tap(cell.at);
    EXPECT_EQ(waitForResult(0.1), Winner::Blue);
    // Twelve seconds go past the ten-second limit, so a clock still running after the early win
    // would sound the end a second time.
    game.wait(12);
    EXPECT_EQ(game.count("effect fx7.mp3"), 1);
}

}  // namespace
}  // namespace pelmora
