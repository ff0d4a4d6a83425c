#include "Tools/SoundManager.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

class PushOut : public GameTest {
protected:
    PushOut() { startRound(SceneType::PushOut); }

    /// Has each side tap so many times a second, and gives the seconds until the round is decided.
    double contest(PerSide<int> tapsASecond) {
        int frame = 0;
        for (; game.count("effect fx7.mp3") == 0 && frame < 600; ++frame) {
            for (const BallType side : kSides) {
                if (tapsASecond[side] == 0 || frame % (60 / tapsASecond[side]) != 0) continue;
                game.down(1, seenBy(side, {320, 300}));
                game.up(1);
            }
            game.frame();
        }
        return frame / 60.0;
    }

    /// Each side that is on taps as fast as a hand can, two fingers in turn, a new touch every frame, until the result.
    void drum(PerSide<bool> on, int frames, TangleWatch& tangles) {
        for (int frame = 0; frame < frames && !resultIsShowing(); ++frame) {
            for (const BallType side : kSides) {
                const TouchId finger = 2 * numberOf(side) + frame % 2;
                game.up(finger);
                if (on[side]) game.down(finger, seenBy(side, {40.0f + static_cast<float>(frame * 37 % 560), 300}));
            }
            game.frame();
            tangles.look();
        }
        for (const BallType side : kSides) {
            for (const int finger : {0, 1}) game.up(2 * numberOf(side) + finger);
        }
    }
};

// These two hold the soft bodies to the feel that their numbers were tuned for.
TEST_F(PushOut, SixTapsASecondBeatAnIdleRivalInLittleOverASecond) {
    EXPECT_NEAR(contest({6, 0}), 1.2, 0.15);
    EXPECT_EQ(waitForResult(), Winner::Red);
}

TEST_F(PushOut, SixTapsASecondBeatFourInTwoSeconds) {
    EXPECT_NEAR(contest({6, 4}), 2.0, 0.2);
    EXPECT_EQ(waitForResult(), Winner::Red);
}

TEST_F(PushOut, EverySixteenthTapIsAShoutAndBlueStartsHalfWay) {
    for (int taps = 1; taps <= 16; ++taps) {
        for (const BallType side : kSides) game.tap(seenBy(side, {320, 300}));
        EXPECT_EQ(game.count("effect fx11.mp3"), taps / 16);
        EXPECT_EQ(game.count("effect fx12.mp3"), taps >= 8 ? 1 : 0);
    }
    EXPECT_EQ(game.count("effect fx21.mp3"), 30);
}

TEST_F(PushOut, TheWinnerBeamsAndTapsComeTooLate) {
    contest({0, 6});
    game.events.clear();
    game.tap({320, 300});
    game.wait(0.3);
    EXPECT_THAT(game.events, testing::IsEmpty());
    EXPECT_TRUE(spot("PushOut_Ball_2_2.png"));
    EXPECT_EQ(waitForResult(), Winner::Blue);
}

// Both drum, then blue alone wins; the next round red alone wins. Taps go on into each win until the result shows.
TEST_F(PushOut, TheFastestTapsTogetherAndAloneLeaveTheGiantsInShapeIntoTheWin) {
    TangleWatch tangles;
    drum({true, true}, 180, tangles);
    drum({false, true}, 240, tangles);
    ASSERT_TRUE(resultIsShowing());
    goToNextRound(game);
    drum({true, false}, 240, tangles);
    ASSERT_TRUE(resultIsShowing());
    EXPECT_THAT(winners(), testing::ElementsAre(Winner::Blue, Winner::Red));
    EXPECT_LE(tangles.longestRun(), 6) << tangles.longestWasOf();
}

TEST_F(PushOut, TheNextRoundLeavesMutedEffectsMuted) {
    SoundManager::getInstance().setEffectOff(true);
    ASSERT_TRUE(playRound(game, kRed));
    goToNextRound(game);
    EXPECT_TRUE(SoundManager::getInstance().isEffectOff());
}

}  // namespace
}  // namespace pelmora
