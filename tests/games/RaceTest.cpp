/*
 * Steers a vehicle between three lanes with a red and a blue button and checks the lane, the
 * road's speed and the end of the game. Lanes lie 160 points apart at y 408, 568 and 728; red
 * lowers y and blue raises it.
 */
#include "support/GameTest.h"

namespace pelmora {
namespace {

class Race : public GameTest {
protected:
    Race() { startRound(SceneType::Race); }

    static float vehicleY() { return spot("race_vehicle.png")->at.y; }
    static int score() { return std::stoi(spot("ScoreLabel")->text); }

    void press(const std::string& colour, int times) {
        for (int i = 0; i < times; ++i) game.tap(spot("race_" + colour + "_btn.png")->at);
    }
};

TEST_F(Race, RedSteersDownAndBlueUpButNeitherOffTheRoad) {
    press("red", 3);
    EXPECT_FLOAT_EQ(vehicleY(), 408);
    press("blue", 1);
    EXPECT_FLOAT_EQ(vehicleY(), 568);
    press("blue", 3);
    EXPECT_FLOAT_EQ(vehicleY(), 728);
    // All seven presses sound, including those at the road's edge that move nothing.
    EXPECT_EQ(game.count("effect fx8.mp3"), 7);
}

TEST_F(Race, AFingerThatRestsOnAButtonOrSlidOffItKeepsTheNextPressFromNobody) {
    const Vec2 blue = spot("race_blue_btn.png")->at;
    for (const Vec2 rest : {blue, blue - Vec2{0, 200}}) {
        game.down(1, blue);
        game.slide(1, blue, rest, 5);
        press("red", 1);
        press("blue", 1);
        // From 568, finger 1 steers to 728 as it lands, red goes back to 568 and the second blue
        // press returns to 728. The red press after the lift restores 568 for the next pass.
        EXPECT_FLOAT_EQ(vehicleY(), 728);
        game.up(1);
        press("red", 1);
    }
}

TEST_F(Race, TheRoadSpeedsUpAndACrashEndsTheGameOnce) {
    const auto pointsInAFrame = [&] {
        const float before = see("race_obstacle.png").back().at.x;
        game.frame();
        return before - see("race_obstacle.png").back().at.x;
    };
    // Speeds are in points a second, divided by 60 frames.
    EXPECT_NEAR(pointsInAFrame(), 200.0 / 60, 0.01);
    ASSERT_FALSE(playRound(game, kRed, 4));
    EXPECT_NEAR(pointsInAFrame(), 213.0 / 60, 0.01);

    ASSERT_TRUE(playRound(game, kRed));
    const int final = score();
    game.wait(2);
    EXPECT_EQ(score(), final);
    EXPECT_EQ(game.count("effect fx7.mp3"), 1);
}

}  // namespace
}  // namespace pelmora
