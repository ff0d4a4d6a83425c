/*
 * Plays the boxing game, where a prompt names an attacker, and checks early presses, wrong buttons
 * and parries. Tests wait for the prompt to learn who attacks, press a button for either side and
 * then look at the winner, the sounds or the pictures.
 */
#include "support/GameTest.h"

namespace pelmora {
namespace {

class Boxing : public GameTest {
protected:
    Boxing() { startRound(SceneType::Boxing); }

    void press(BallType side, const std::string& button) { game.tap(spot("Boxing_" + button + "Button_*", side)->at); }

    BallType waitForAttacker() {
        EXPECT_TRUE(game.waitUntil([] { return spot("Boxing_Action_*").has_value(); }, 2.1));
        // The attacker isn't fixed, so it is read from the picture shown: one with 1_0 in its name
        // stands for red.
        return spot("Boxing_Action_1_0_*") ? kRed : kBlue;
    }
};

TEST_F(Boxing, APressBeforeThePromptIsAFoulAndTheRivalIsNeverPrompted) {
    ASSERT_FALSE(spot("Boxing_Action_*"));
    press(kBlue, "Attack");
    EXPECT_EQ(waitForResult(), Winner::Red);
    // Leaves time for a late prompt or a second foul sound to show up.
    game.wait(2);
    EXPECT_EQ(game.count("effect fx24.mp3"), 1);
    EXPECT_TRUE(spot("Boxing_Action_2_2_en.png"));
    EXPECT_FALSE(spot("Boxing_Action_1_*"));
}

TEST_F(Boxing, TheWrongButtonIsAFoul) {
    const BallType attacker = waitForAttacker();
    press(attacker, "Defend");
    EXPECT_EQ(see("Boxing_Foul.png").size(), 2U);
    EXPECT_EQ(waitForResult(), winnerIs(rivalOf(attacker)));
}

TEST_F(Boxing, AParryBeatsALatePunchAndIsReplayedWithoutARound) {
    const BallType attacker = waitForAttacker();
    press(rivalOf(attacker), "Defend");
    press(attacker, "Attack");
    // The game starts anew without a result, so the winners stay empty and a later punch decides
    // the round.
    ASSERT_TRUE(game.waitUntil([&] { return game.count("notify START_GAME_NOTIFICATION") == 1; }));
    EXPECT_EQ(game.count("effect fx16.mp3"), 1);
    EXPECT_EQ(game.count("effect fx23.mp3"), 0);
    EXPECT_TRUE(winners().empty());

    const BallType nextAttacker = waitForAttacker();
    press(nextAttacker, "Attack");
    EXPECT_EQ(waitForResult(), winnerIs(nextAttacker));
}

}  // namespace
}  // namespace pelmora
