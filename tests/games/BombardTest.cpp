/*
 * Plays the game of two cannons and checks how fingers turn the barrels, when the shells fly, what
 * they destroy and what a new round starts with. Drags are given as the player sees them and
 * turned round for the other side by seenBy, so one table serves both. The barrel turns a quarter
 * of a degree a pixel.
 */
#include "support/GameTest.h"

namespace pelmora {
namespace {

class Bombard : public GameTest {
protected:
    Bombard() { startRound(SceneType::Bombard); }

    // Measured from where the side faces, so 0 is straight ahead for both players, and brought
    // into the range from -180 to 180.
    static float aim(BallType side) { return std::remainder(spot("cannon_*", side)->angle - facing(side), 360.0f); }
    static Vec2 shell() { return spot("shell_0.png")->at; }

    static constexpr Vec2 kHome{320, 113.6f};
};

TEST_F(Bombard, TheBarrelTurnsLikeADialWithinItsLimits) {
    const struct {
        Vec2 from;
        Vec2 to;
        // The barrel's angle after the drag, which adds to the rows before: 40 pixels make 10
        // degrees, so the second row ends at 20 and the third turns back to 10. The last would go
        // to -115 and stops at the limit.
        float aim;
    } drags[] = {
        {{300, 300}, {340, 300}, 10},   // to the right
        {{100, 200}, {100, 240}, 20},   // up on the left
        {{500, 200}, {500, 240}, 10},   // up on the right
        {{100, 100}, {500, 100}, 10},   // below the base
        {{600, 300}, {100, 300}, -45},  // too far
    };
    for (const BallType side : kSides) {
        for (const auto& drag : drags) {
            game.drag(seenBy(side, drag.from), seenBy(side, drag.to), 2);
            EXPECT_NEAR(aim(side), drag.aim, 0.01);
        }
    }
    // Checked again after blue's turn, which must not have moved red's barrel.
    EXPECT_NEAR(aim(kRed), -45, 0.01);
}

TEST_F(Bombard, SeveralFingersTurnTheBarrelAsOneDoesAndTheLastToStayGoesOnFromWhereItIs) {
    for (const BallType side : kSides) {
        game.down(1, seenBy(side, {100, 300}));
        game.down(2, seenBy(side, {500, 300}));
        for (int step = 1; step <= 4; ++step) {
            for (const auto& [finger, x] : {std::pair{1, 100.0f}, {2, 500.0f}}) {
                game.move(finger, seenBy(side, {x + 10.0f * static_cast<float>(step), 300}));
            }
            game.frame();
        }
        // Both fingers went 40 pixels, which still makes 10 degrees and not 20.
        EXPECT_NEAR(aim(side), 10, 0.01);
        game.up(2);
        // Back by 20 pixels, so 5 degrees off the 10 already there.
        game.slide(1, seenBy(side, {140, 300}), seenBy(side, {120, 300}), 2);
        EXPECT_NEAR(aim(side), 5, 0.01);
        game.up(1);
    }
}

TEST_F(Bombard, FiresAfterHalfASecondAndThenEveryTwoPointTwo) {
    game.drag({100, 300}, {500, 300}, 1);
    ASSERT_TRUE(game.waitUntil([this] { return game.count("effect fx13.mp3") == 2; }, 0.52));
    game.frames(66);
    // The long drag stops at 45 degrees, and after 66 frames, half the interval, the shell is 652
    // from home.
    EXPECT_NEAR(distance(shell(), kHome + direction(kPi / 4) * 652), 0, 1);
    game.frames(65);
    EXPECT_EQ(game.count("effect fx13.mp3"), 2);
    // The 132nd frame since the shot, which is 2.2 seconds; both cannons fire again, adding two
    // sounds.
    game.frame();
    EXPECT_EQ(game.count("effect fx13.mp3"), 4);
    EXPECT_NEAR(distance(shell(), kHome), 0, 0.01);
}

TEST_F(Bombard, AShellDestroysEitherColourAndIsHomeAtOnce) {
    game.drag({100, 900}, {500, 900}, 1);  // blue shoots wide
    for (const auto& [colour, sound] :
         {std::pair{"Mokli_Red_*", "effect fx4.mp3"}, {"Mokli_Blue_*", "effect fx6.mp3"}}) {
        const size_t before = see(colour).size();
        game.events.clear();
        ASSERT_TRUE(game.waitUntil([&] { return see(colour).size() < before; }, 60));
        // Whatever vanished must have made its colour's sound, so the pieces left and the sounds
        // add up to the old number.
        EXPECT_EQ(see(colour).size() + game.count(sound), before);
        EXPECT_NEAR(distance(shell(), kHome), 0, 0.01);
    }
}

TEST_F(Bombard, NothingOfAnAbandonedMatchOrOfTheLastRoundIsLeft) {
    game.wait(5);
    game.openMenu();
    startRound(SceneType::Bombard);
    ASSERT_TRUE(playRound(game, kRed));
    // A leftover of the abandoned match would be heard here as a second sound.
    EXPECT_EQ(game.count("effect fx7.mp3"), 1);
    game.events.clear();
    goToNextRound(game);
    EXPECT_EQ(game.count("effect fx13.mp3"), 0);
    EXPECT_EQ(see("Mokli_Red_*").size(), 8U);
    EXPECT_EQ(see("Mokli_Blue_*").size(), 8U);
    EXPECT_NEAR(aim(kRed), 0, 0.01);
}

}  // namespace
}  // namespace pelmora
