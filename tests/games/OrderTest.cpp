/*
 * Taps numbered moklies in order, first as a race between both players and then in turns against a
 * bank of seconds. Whoever finishes the race set first puts the rival on the clock, and a player
 * whose bank runs out loses. Sounds tell the verdicts apart: fx2 for a right tap, fx4 for a wrong
 * one and fx6 for a finished set.
 */
#include <fmt/core.h>

#include "harness/TouchScreen.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

class Order : public GameTest {
protected:
    void start() {
        startRound(SceneType::Order);
        game.wait(0.1);
    }
    static std::string bank() { return spot("ScoreLabel")->text; }

    void tapNumber(BallType side, int number) { game.tap(spot(fmt::format("badge{}_*", number), side)->at); }
    void finishSet(BallType side) {
        for (int number = 1; number <= 4; ++number) tapNumber(side, number);
    }
};

TEST_F(Order, NoTapIsJudgedBeforeTheStartSignal) {
    game.startMatch(SceneType::Order);
    game.tap(spot("Mokli_0_0.png")->at);
    ASSERT_TRUE(game.waitUntil(roundIsOn));
    game.wait(0.1);
    EXPECT_EQ(game.count("effect fx2.mp3"), 0);
    // A full set from 1 must still work, so the early tap has left neither progress nor a lock
    // behind.
    finishSet(kRed);
    EXPECT_EQ(game.count("effect fx6.mp3"), 1);
}

TEST_F(Order, WrongTapsAreFreeInTheRaceAndCostASecondAfterIt) {
    start();
    tapNumber(kBlue, 2);
    finishSet(kRed);
    EXPECT_EQ(bank(), "10");
    // Nine wrong taps take the bank from 10 to 1, and the tenth below empties it, which gives red
    // the round.
    for (int i = 0; i < 9; ++i) tapNumber(kBlue, 2);
    EXPECT_EQ(bank(), "1");
    tapNumber(kBlue, 2);
    EXPECT_EQ(waitForResult(0.1), Winner::Red);
}

TEST_F(Order, TurnsAlternateAndABankIsNotRefilled) {
    start();
    finishSet(kRed);
    game.wait(3);
    EXPECT_EQ(bank(), "7");

    finishSet(kBlue);
    EXPECT_TRUE(see("Badge").empty());
    game.wait(1);
    EXPECT_TRUE(see("Mokli_1_*").empty());
    EXPECT_EQ(bank(), "10");

    // Red spent nothing in the race, so its turn opened at 10. Blue comes back to the 7 it had
    // left, not to a full bank.
    finishSet(kRed);
    game.wait(0.8);
    EXPECT_EQ(bank(), "7");
    EXPECT_EQ(see("Badge", kBlue).size(), 4U);
    EXPECT_EQ(waitForResult(7.1), Winner::Red);
}

/// The other three take no touch until the press lifts, however it moves meanwhile: trembling on its mokli, sliding off
/// it and back.
TEST_F(Order, APlayerPressesOneMokliAtATime) {
    start();
    const Vec2 pressed = spot("badge1_0.png")->at;
    const Vec2 off = pressed + Vec2{0, 200};
    TouchScreen screen{game};
    screen.down(1, pressed, true);
    tapNumber(kRed, 2);
    screen.frames(3);
    tapNumber(kRed, 2);
    screen.stroke({{1, pressed, off}}, 5);
    tapNumber(kRed, 2);
    screen.stroke({{1, off, pressed}}, 5);
    tapNumber(kRed, 2);
    screen.up(1);
    // Number 2 would be wrong while 1 is due, so a single judged tap would sound fx4. The one fx2
    // is finger 1 lifting back on its mokli.
    EXPECT_EQ(game.count("effect fx4.mp3"), 0);
    EXPECT_EQ(game.count("effect fx2.mp3"), 1);
}

/// A finger that leaves what it pressed without lifting on it is not judged, and locks nothing: in the race and then on
/// the clock, where an unlocking tap would have cost a second.
class OrderLeft : public Order, public testing::WithParamInterface<bool> {};

TEST_P(OrderLeft, AFingerThatSlidesOffOrIsLostLeavesTheOtherMokliesAnswering) {
    const bool lifted = GetParam();
    start();
    for (const BallType side : {kRed, kBlue}) {
        const Vec2 pressed = spot("badge2_*", side)->at;
        game.down(1, pressed);
        game.frame();
        // Subtracting the seen origin leaves a pure direction, so the finger moves 200 points as
        // that player sees it, in either half.
        game.move(1, pressed + seenBy(side, {0, 200}) - seenBy(side, {}));
        game.frame();
        lifted ? game.up(1) : game.cancel(1);
        // Red goes first and so wins the race, which puts blue's part on the clock.
        finishSet(side);
    }
    // Four right taps a side make eight; the abandoned press was on 2, out of order, and would
    // have sounded fx4.
    EXPECT_EQ(game.count("effect fx2.mp3"), 8);
    EXPECT_EQ(game.count("effect fx4.mp3"), 0);
    EXPECT_EQ(game.count("effect fx6.mp3"), 2);
}

std::string liftedOrCancelled(const testing::TestParamInfo<bool>& lifted) {
    return lifted.param ? "Lifted" : "Cancelled";
}

INSTANTIATE_TEST_SUITE_P(, OrderLeft, testing::Bool(), liftedOrCancelled);

TEST_F(Order, AFingerHeldSinceTheLastRoundIsNotJudged) {
    start();
    finishSet(kRed);
    game.down(1, spot("Mokli_1_0.png")->at);
    // Blue holds without lifting, so its bank of 10 runs out within these 11 seconds.
    ASSERT_TRUE(waitForResult(11));
    goToNextRound(game);
    game.events.clear();
    game.up(1);
    EXPECT_THAT(game.events, testing::IsEmpty());
    game.wait(0.1);
    finishSet(kBlue);
    EXPECT_EQ(game.count("effect fx6.mp3"), 1);
}

}  // namespace
}  // namespace pelmora
