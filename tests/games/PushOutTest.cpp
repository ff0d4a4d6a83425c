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

TEST_F(PushOut, TheNextRoundLeavesMutedEffectsMuted) {
    SoundManager::getInstance().setEffectOff(true);
    ASSERT_TRUE(playRound(game, kRed));
    goToNextRound(game);
    EXPECT_TRUE(SoundManager::getInstance().isEffectOff());
}

}  // namespace
}  // namespace pelmora
