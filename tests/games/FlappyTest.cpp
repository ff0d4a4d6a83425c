/*
 * Plays Flappy by taps and reads the balls and spikes from the scene. The first tap sets both
 * balls going, later ones lift just the tapping side's ball, bounces bring spikes out at the
 * sides, and touching a spike ends the round. Where play alone would make a case hard to reach, a
 * test calls the ball or its delegate directly through backstage. place() gives each ball as its
 * own player sees it, so equal play gives equal values.
 */
#include <set>

#include "games/Flappy/Flappy_Ball.h"
#include "support/Backstage.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

class Flappy : public GameTest {
protected:
    Flappy() { startRound(SceneType::Flappy); }

    static constexpr size_t kRowSpikes = 14;

    /// As its own player sees it.
    static Vec2 place(BallType side) { return seenBy(side, spot(isRed(side) ? "*r_red.png" : "*r_blue.png")->at); }
    static std::vector<Seen> sideSpikes() {
        // Relies on the scene listing the 14 spikes of the rows before those at the sides.
        const std::vector<Seen> spikes = see("Flappy_Obstacle");
        return {spikes.begin() + kRowSpikes, spikes.end()};
    }
};

TEST_F(Flappy, TheFirstTapLaunchesBothAndLaterOnesOnlyTheirOwn) {
    game.wait(1);
    EXPECT_NEAR(place(kRed).y, 511, 1);
    game.tap({320, 900});
    game.wait(0.5);
    EXPECT_GT(place(kRed).y, 650);
    EXPECT_LT(distance(place(kRed), place(kBlue)), 1);

    // The second tap at the same spot lifts blue alone, while red keeps falling.
    game.tap({320, 900});
    game.wait(0.2);
    EXPECT_GT(place(kBlue).y, place(kRed).y + 50);
    EXPECT_EQ(game.count("effect fx11.mp3"), 1);
    EXPECT_EQ(game.count("effect fx12.mp3"), 2);
}

TEST_F(Flappy, TheFirstBounceBringsOneSpikeASideAndTheNextRoundClearsThem) {
    game.tap({320, 300});
    game.wait(1.6);
    EXPECT_EQ(game.count("effect fx13.mp3"), 1);
    const std::vector<Seen> spikes = sideSpikes();
    ASSERT_EQ(spikes.size(), 2U);
    EXPECT_NEAR(spikes[0].at.x, 35, 0.1);
    // Blue's spike is red's turned to the other side of the table, so both players face the same
    // obstacle.
    EXPECT_LT(distance(spikes[1].at, seenBy(kBlue, spikes[0].at)), 0.1);

    ASSERT_TRUE(waitForResult());
    goToNextRound(game);
    EXPECT_EQ(see("Flappy_Obstacle").size(), kRowSpikes);
    EXPECT_EQ(spot("character_red.png")->color, kWhite);
}

TEST_F(Flappy, TheSideSpikesGrowWithTheBouncesAndNeverShareASlot) {
    int bounces = 0;
    // Each pair holds a bounce count and the fewest spikes a side up to it; one more is also
    // allowed. The second to fifth bounces, for instance, must show 2 or 3.
    for (const auto& [upTo, fewest] : {std::pair{1, 1U}, {5, 2U}, {10, 3U}, {15, 4U}, {20, 5U}, {40, 6U}}) {
        for (; bounces < upTo; ++bounces) {
            backstage<Flappy_Ball_Delegate>().front()->changeSideObstacles();
            game.wait(0.7);
            std::set<float> heights;
            for (const Seen& spike : sideSpikes()) {
                if (spike.at.x < 320) heights.insert(spike.at.y);
            }
            // The set merges equal heights, so a shared slot shows up as a mismatch: 3 spikes a
            // side with two at one height would give 2 * 2 against 6.
            EXPECT_EQ(2 * heights.size(), sideSpikes().size());
            EXPECT_THAT(heights.size(), testing::AnyOf(fewest, fewest + 1)) << bounces + 1;
        }
    }
}

TEST_F(Flappy, ASpikeFreezesBothAndNeitherTapNorWallStirsThem) {
    while (game.count("effect fx16.mp3") == 0) game.tap({320, 300});  // red soars into the top row
    game.frames(2);
    const Vec2 blue = place(kBlue);
    // Events up to the hit are dropped, so the list stays empty only if neither the tap nor the
    // wall call causes one.
    game.events.clear();
    game.tap({320, 900});
    backstage<Flappy_Ball>().back()->hitWall();
    game.wait(0.8);
    EXPECT_EQ(place(kBlue), blue);
    EXPECT_THAT(game.events, testing::IsEmpty());
    EXPECT_EQ(waitForResult(0.2), Winner::Blue);
}

}  // namespace
}  // namespace pelmora
