/*
 * Plays rounds in which two players call a side of a spinning coin, and checks who ends up with
 * which button and who wins. The fixture starts a round on construction, so a test starts another
 * one itself when it needs it. Buttons are looked up by picture name and half, and the winner is
 * checked against the side that the coin shows.
 */
#include "support/GameTest.h"

namespace pelmora {
namespace {

class GuessCoin : public GameTest {
protected:
    GuessCoin() { startRound(SceneType::GuessCoin); }

    static std::string button(const std::string& side) { return "guess_coin_" + side + "_btn.png"; }
};

TEST_F(GuessCoin, TheFirstCallCountsForBothAndWhoeverHasTheSideThatShowsWins) {
    for (const BallType caller : kSides) {
        for (const auto& [called, other] : {std::pair{"face", "back"}, {"back", "face"}}) {
            // No frame runs between the two touches, so finger 1 is first: with face called, the
            // caller keeps face and the rival is left with back.
            game.down(1, spot(button(called), caller)->at);
            game.down(2, spot(button(called), rivalOf(caller))->at);
            game.up(1);
            game.up(2);
            game.wait(5.6);
            ASSERT_FALSE(resultIsShowing());
            const auto winner = waitForResult(1.5);

            EXPECT_EQ(see("*_btn.png").size(), 2U);
            EXPECT_NEAR(spot(button(called), caller).value().at.x, 320, 0.01);
            EXPECT_NEAR(spot(button(other), rivalOf(caller)).value().at.x, 320, 0.01);
            // The toss is not fixed here, so the expected winner is read from the coin picture.
            const bool calledRight = spot(std::string("guess_coin_") + called + ".png").has_value();
            EXPECT_EQ(winner, winnerIs(calledRight ? caller : rivalOf(caller)));
            startRound(SceneType::GuessCoin);
        }
    }
}

TEST_F(GuessCoin, AFingerThatSlidOffACallKeepsItFromNoOtherFinger) {
    const Vec2 face = spot(button("face"), kBlue)->at;
    game.down(1, face);
    // Finger 1 is still down, off the button, when another finger taps the same call.
    game.move(1, seenBy(kBlue, {320, 60}));
    game.tap(face);
    game.up(1);
    ASSERT_TRUE(waitForResult());
    EXPECT_NEAR(spot(button("face"), kBlue).value().at.x, 320, 0.01);
}

TEST_F(GuessCoin, SpinsUntilThereIsACallAndAPauseGivesNoSecondOne) {
    game.wait(20);
    EXPECT_FALSE(resultIsShowing());
    game.tap(spot(button("face"), kRed)->at);
    pressPause(game);
    pressResume(game);
    game.events.clear();
    game.tap(spot(button("back"), kRed)->at);
    EXPECT_EQ(game.count("effect fx8.mp3"), 0);
    ASSERT_TRUE(waitForResult());
    EXPECT_TRUE(spot(button("face"), kRed));
}

}  // namespace
}  // namespace pelmora
