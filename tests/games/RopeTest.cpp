/*
 * Measures each mokli as an arm from the middle of the screen, whose length is the rope and whose
 * direction shows how far it has swung. A held finger shortens the rope of the half where it
 * landed, which makes that mokli swing faster, and letting go pays the rope out again. The cases
 * steer by this: they pull red until it has caught up with blue, then reel both alike to reach an
 * elixir together.
 */
#include "support/GameTest.h"

namespace pelmora {
namespace {

class Rope : public GameTest {
protected:
    Rope() { startRound(SceneType::Rope); }

    static Vec2 arm(BallType side) { return spot(isRed(side) ? "Mokli_Red_*" : "Mokli_Blue_*")->at - screenCentre(); }
    static int score(BallType side) { return std::stoi(spot("ScoreLabel", side)->text); }

    /// In degrees, clockwise.
    static float angleBetween(Vec2 from, Vec2 to) {
        // The difference of two atan2 values can be negative, so 360 is added before the remainder
        // is taken. From straight up, 90 degrees, to the right, 0 degrees, gives 90; the way back
        // gives -90 + 360 = 270.
        return std::fmod(toDegrees(std::atan2(from.y, from.x) - std::atan2(to.y, to.x)) + 360, 360.0f);
    }

    float turnInAFrame(BallType side) {
        const Vec2 before = arm(side);
        game.frame();
        return angleBetween(before, arm(side));
    }
};

TEST_F(Rope, AFingerReelsTheMokliOfTheHalfWhereItBeganAndAShortRopeTurnsFaster) {
    game.down(1, {320, 300});
    // The finger ends in blue's half, above the middle at 568, yet red's rope stays the short one.
    game.move(1, {320, 900});
    game.wait(1);
    EXPECT_NEAR(arm(kRed).length(), 70.8, 0.1);
    EXPECT_NEAR(arm(kBlue).length(), 340.8, 0.1);
    EXPECT_NEAR(turnInAFrame(kRed), 50.8, 0.1);
    EXPECT_NEAR(turnInAFrame(kBlue), 1, 0.01);

    game.cancel(1);
    game.wait(1);
    EXPECT_GT(arm(kRed).length(), 334);
}

TEST_F(Rope, AFingerLiftedUnderThePauseReelsNothingAfterTheResume) {
    for (const BallType side : kSides) game.down(numberOf(side), seenBy(side, {320, 300}));
    game.wait(0.2);
    pressPause(game);
    for (const BallType side : kSides) game.up(numberOf(side));
    pressResume(game);
    game.wait(3);
    for (const BallType side : kSides) EXPECT_GT(arm(side).length(), 334) << nameOf(side);
}

TEST_F(Rope, ElixirsLieInTheRingWellApartAndNeverMoreThanFour) {
    game.wait(30);
    ASSERT_TRUE(game.waitUntil([] { return see("elixir.png").size() == 4; }, 30));
    game.wait(5);
    const auto elixirs = see("elixir.png");
    EXPECT_LE(elixirs.size(), 4U);
    for (size_t i = 0; i < elixirs.size(); ++i) {
        // That is a ring from 113.5 to 340.9 from the centre, so its outer edge is about the
        // length of a rope let right out, 340.8.
        EXPECT_NEAR(distance(elixirs[i].at, screenCentre()), 227.2, 113.7);
        for (size_t j = 0; j < i; ++j) EXPECT_GE(distance(elixirs[i].at, elixirs[j].at), 200);
    }
}

TEST_F(Rope, AnElixirThatBothTouchAtOnceScoresForBothAndGoesOnce) {
    // Ever shorter pulls, until red has caught up with blue.
    for (const BallType side : kSides) game.tap(seenBy(side, {320, 300}));
    // The gap is what red still lacks, clockwise. Were red to overshoot by a degree, it would read
    // 359, and the assertion inside would stop the loop from chasing a whole turn more.
    for (float gap = 180; gap > 1; gap = angleBetween(arm(kRed), arm(kBlue))) {
        ASSERT_LE(gap, 181);
        game.down(1, {320, 300});
        // A gap of 180 gives 26 frames of pull, one of 4 gives 4.
        game.frames(static_cast<int>(2 * std::sqrt(gap)));
        game.up(1);
        game.wait(0.5);
    }
    const int red = score(kRed);
    const int blue = score(kBlue);
    for (const BallType side : kSides) game.down(numberOf(side), seenBy(side, {320, 300}));
    ASSERT_TRUE(game.waitUntil([&] { return score(kRed) > red; }, 30));
    EXPECT_EQ(score(kRed), red + 1);
    EXPECT_EQ(score(kBlue), blue + 1);

    // The elixir just taken is still among the pictures here, hence the one less. Nine frames
    // later it must be gone, and any newcomer is accounted for by its own sound, counted from the
    // cleared events on.
    const int others = static_cast<int>(see("elixir.png").size()) - 1;
    game.events.clear();
    game.frames(9);
    EXPECT_EQ(static_cast<int>(see("elixir.png").size()), others + game.count("effect fx19.mp3"));
}

TEST_F(Rope, TheNextRoundStartsAfreshThoughAFingerWasHeldToTheEnd) {
    // Short slices stop the play soon after the end has sounded and before the result shows, which
    // leaves time to put a finger down in between.
    for (int tries = 0; tries < 3000 && game.count("effect fx7.mp3") == 0; ++tries) playRound(game, kRed, 0.1);
    game.down(9, {320, 300});
    ASSERT_TRUE(waitForResult(0.2));
    EXPECT_EQ(game.count("effect fx7.mp3"), 1);
    pressOnResult(game, "UI_ResumeButton");
    EXPECT_FALSE(spot("elixir.png"));
    EXPECT_EQ(score(kRed) + score(kBlue), 0);
    ASSERT_TRUE(game.waitUntil(roundIsOn));
    game.wait(0.5);
    EXPECT_NEAR(arm(kRed).length(), 340.8, 0.1);
    // Half a second is 30 frames at one degree each, counted from straight down. A finger still
    // reeling from the last round would have shortened the rope and turned it further.
    EXPECT_NEAR(angleBetween({0, -1}, arm(kRed)), 30, 1.1);
}

}  // namespace
}  // namespace pelmora
