/*
 * Plays the game where each player drags a mokli clear of germs, and checks the timing of the
 * germs, the borders, the fingers and the end of a round. The fixture starts the round, and the
 * tests then drag or let time pass and look at what is on the screen.
 */
#include "engine/core/Notifications.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

class AvoidBacteria : public GameTest {
protected:
    AvoidBacteria() { startRound(SceneType::AvoidBacteria); }

    static Vec2 mokli(BallType side) { return spot("AvoidBacteria_Lead", side)->at; }
    static bool isAt(BallType side, Vec2 place) { return distance(mokli(side), place) < 0.01f; }
};

TEST_F(AvoidBacteria, SendsAGermInTheRivalsColourAtEachPlayerEverySecond) {
    game.wait(0.9);
    EXPECT_TRUE(see("AvoidBacteria_Enemy").empty());
    game.wait(0.15);
    EXPECT_EQ(see("Mokli_Blue_[123].png", kRed).size(), 1U);
    EXPECT_EQ(see("Mokli_Red_[123].png", kBlue).size(), 1U);
    game.wait(1);
    // Two waves of two germs, but one sound a wave.
    EXPECT_EQ(game.count("effect fx13.mp3"), 2);
}

TEST_F(AvoidBacteria, AMokliStaysInItsHalf) {
    game.drag({320, 300}, {0, 1100}, 4);
    game.drag({100, 900}, {640, 0}, 4);
    // The mokli keeps 56 from the sides and from the middle line at 568, hence 512 below it and
    // 624 above.
    EXPECT_TRUE(isAt(kRed, {56, 512}));
    EXPECT_TRUE(isAt(kBlue, {584, 624}));
}

TEST_F(AvoidBacteria, AMokliFollowsTheOldestFingerStillDownUntilTheAppComesBack) {
    game.down(1, {100, 100});
    game.down(2, {500, 100});
    game.move(2, {550, 100});
    game.move(1, {110, 100});
    // Moved by the first finger's 10, not by the second's 50.
    EXPECT_TRUE(isAt(kRed, {330, 284}));

    game.up(1);
    game.move(2, {500, 100});
    // The second finger takes over from where the mokli lies: 330 - 50 = 280, without a jump.
    EXPECT_TRUE(isAt(kRed, {280, 284}));

    game.down(3, {300, 100});
    game.move(3, {300, 150});
    game.move(2, {500, 120});
    EXPECT_TRUE(isAt(kRed, {280, 304}));

    // Forgets the fingers held, so their later moves drag nothing.
    post("DidBecomeActive");
    game.move(2, {500, 200});
    game.move(3, {300, 200});
    EXPECT_TRUE(isAt(kRed, {280, 304}));
}

TEST_F(AvoidBacteria, TheFirstHitEndsTheRoundOnceAndTheNextStartsClean) {
    ASSERT_TRUE(waitForResult(60));
    EXPECT_EQ(game.count("effect fx22.mp3"), 1);
    goToNextRound(game);
    EXPECT_TRUE(see("AvoidBacteria_Enemy").empty());
    EXPECT_EQ(see("AvoidBacteria_Lead").size(), 2U);
}

}  // namespace
}  // namespace pelmora
