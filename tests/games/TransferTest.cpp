/*
 * Slides fingers along the rail and compares where the two pads end up. A pad keeps the speed of
 * its finger after the lift and is slowed by the rail, which the cases check by distance and by
 * the step from one frame to the next. Since blue faces red, equal strokes send the pads in
 * opposite directions on the screen, and one can serve as the measure for the other. The last
 * cases carry moklies across and count the deliveries.
 */
#include "support/GameTest.h"

namespace pelmora {
namespace {

class Transfer : public GameTest {
protected:
    Transfer() { startRound(SceneType::Transfer); }

    static float pad(BallType side) { return spot("pad.png", side)->at.x; }
};

TEST_F(Transfer, ThePadFollowsOnlyItsOwnHalfsFingerAndCoastsToTheEndOfItsRail) {
    // At a height of 568 the finger runs along the middle of the screen, and neither pad may
    // follow it.
    game.drag({200, 568}, {400, 568}, 10);
    EXPECT_FLOAT_EQ(pad(kRed), 320);
    EXPECT_NEAR(pad(kBlue), 320, 0.01);

    game.drag({400, 900}, {200, 900}, 1);
    game.frames(2);
    // Two frames at 20 times 64 points a second make about 43 points, so the pad is near 277. It
    // then comes to rest 140.8 from the middle, near 179.
    EXPECT_NEAR(pad(kBlue), 320 - 2 * 20 * 64 / 60.0, 1);
    game.wait(1);
    EXPECT_NEAR(pad(kBlue), 320 - 2.2 * 64, 1);
    EXPECT_FLOAT_EQ(pad(kRed), 320);
}

TEST_F(Transfer, AFingerThatSlidesAcrossTheRailLeavesThePadCoasting) {
    // Both pads are flung alike; then a finger slides up across red's rail, and none comes to blue's.
    for (const auto& [finger, side] : {std::pair{1, kRed}, {2, kBlue}}) game.down(finger, seenBy(side, {200, 300}));
    for (const float x : {210.0f, 220.0f}) {
        for (const auto& [finger, side] : {std::pair{1, kRed}, {2, kBlue}}) game.move(finger, seenBy(side, {x, 300}));
        game.frame();
    }
    game.up(1);
    game.up(2);
    const float flung = pad(kRed);
    game.down(3, {100, 100});
    game.slide(3, {100, 100}, {100, 300}, 10);
    game.up(3);
    EXPECT_GT(pad(kRed), flung + 50);
    // The pads mirror each other about 320, so any braking by the sliding finger would leave red's
    // distance short of blue's.
    EXPECT_NEAR(pad(kRed) - 320, 320 - pad(kBlue), 0.01);
}

TEST_F(Transfer, APadFlungByALastMoveGoesOnWhenTheScreenTakesBackTheNextFingerGivenItsName) {
    game.down(1, {200, 300});
    game.frame();
    for (const float x : {204.0f, 208.0f, 212.0f, 216.0f}) {
        game.move(1, {x, 300});
        // The frame is left out after 216, so that this move is still waiting when the finger
        // lifts.
        if (x < 216) game.frame();
    }
    // The last move and the lift come in one report, and the next finger to land takes the free name.
    game.up(1);
    game.frame();
    game.down(1, {560, 420});
    const auto speed = [&] {
        const float from = pad(kRed);
        game.frame();
        return pad(kRed) - from;
    };
    game.frame();
    const float flung = speed();
    game.background();
    game.foreground();
    game.frame();  // the pad's picture shows it as it was before the last step
    ASSERT_GT(flung, 3);
    // Had the finger that was taken back stopped the pad, this step would be near nothing instead
    // of within a tenth of the one before.
    EXPECT_GT(speed(), 0.9f * flung) << "the rail's brake alone should slow it";
}

TEST_F(Transfer, AMokliHopsOnceAndIsReplacedWithoutAPointWhenItIsDropped) {
    game.wait(1);
    game.drag({500, 100}, {300, 100}, 14);
    game.drag({300, 100}, {600, 100}, 15);
    EXPECT_EQ(game.count("effect fx4.mp3"), 1);
    ASSERT_TRUE(game.waitUntil([] { return spot("Mokli_Red_*")->at.y < 0; }));
    game.wait(0.5);
    ASSERT_EQ(see("Mokli_Red_*").size(), 1U);
    // The new mokli stands at the start again, and the drop has earned no dot.
    EXPECT_NEAR(spot("Mokli_Red_*")->at.x, 44.8, 0.1);
    EXPECT_FALSE(spot("UI_ScoreDotRed.png"));
}

TEST_F(Transfer, TheFifthDeliveryWins) {
    ASSERT_TRUE(playRound(game, kBlue));
    EXPECT_EQ(game.count("effect fx7.mp3"), 1);
    EXPECT_GT(game.count("effect fx10.mp3"), 0);
    // Dots lower on the screen are left out of the count by the height.
    EXPECT_EQ(std::ranges::count_if(see("UI_ScoreDotBlue.png"), [](const Seen& dot) { return dot.at.y > 1000; }), 5);
}

}  // namespace
}  // namespace pelmora
