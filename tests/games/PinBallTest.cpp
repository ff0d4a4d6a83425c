#include "Tools/GameData.h"
#include "engine/core/Chance.h"
#include "engine/core/Notifications.h"
#include "games/PinBall/PinBall_Board.h"
#include "shell/Signals.h"
#include "support/Backstage.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

class PinBall : public GameTest {
protected:
    PinBall() { startRound(SceneType::PinBall); }

    static Seen ball() { return *spot("PinBall_Ball"); }
    static BallType ballColor() { return ball().picture == "PinBall_Ball_1.png" ? kRed : kBlue; }
    static Vec2 grip(BallType side, float x) { return {x, seenBy(side, {0, 100}).y}; }

    /// How far the worst of a paddle's ring bodies is from its place, in points.
    static float tear(const PinBall_Board& paddle) {
        float worst = 0;
        for (const b2JointEdge* edge = paddle.getCenterBody()->GetJointList(); edge; edge = edge->next) {
            if (edge->joint->GetType() != e_distanceJoint) continue;
            const auto* spoke = static_cast<const b2DistanceJoint*>(edge->joint);
            worst = std::max(worst, 64 * std::abs(spoke->GetCurrentLength() - spoke->GetLength()));
        }
        return worst;
    }

    /// Both players slam their paddles about, often right into a wall, and then bring them back to the middle.
    void wildRally(RandomGenerator& whim) {
        for (const BallType side : kSides) game.down(numberOf(side), grip(side, 320));
        for (int swings = 0; swings < 10; ++swings) {
            for (const BallType side : kSides) {
                game.move(numberOf(side), grip(side, std::clamp(whim.between(-200, 840), 0.0f, 640.0f)));
            }
            game.wait(whim.between(0.1f, 0.5f));
        }
        for (const BallType side : kSides) game.move(numberOf(side), grip(side, 320));
        game.wait(1.5);
        for (const BallType side : kSides) game.up(numberOf(side));
    }
};

TEST_F(PinBall, AServeThatIsLetPastWinsAndTheServeAlternates) {
    const BallType server = ballColor();
    const BallType receiver = rivalOf(server);
    game.down(1, grip(receiver, 320));
    game.slide(1, grip(receiver, 320), grip(receiver, 0), 20);
    EXPECT_EQ(waitForResult(1), winnerIs(server));
    goToNextRound(game);
    EXPECT_EQ(ballColor(), receiver);
}

TEST_F(PinBall, AReturnTakesThePaddlesColourWithOneBump) {
    const BallType server = ballColor();
    game.wait(1.4);
    EXPECT_EQ(ballColor(), rivalOf(server));
    EXPECT_EQ(game.count("effect fx10.mp3"), 1);
}

TEST_F(PinBall, AFingerMovesOnlyItsOwnPaddleAndAPauseLetsGo) {
    const auto paddle = [](BallType side) { return see("PinBall_Board")[static_cast<size_t>(indexOf(side))].at.x; };
    game.down(1, grip(kRed, 320));
    game.slide(1, grip(kRed, 320), grip(kRed, 380), 10);
    game.wait(0.3);
    pressPause(game);
    pressResume(game);
    game.slide(1, grip(kRed, 380), grip(kRed, 100), 15);
    EXPECT_NEAR(paddle(kRed), 380, 10);
    EXPECT_NEAR(paddle(kBlue), 320, 1);
}

TEST_F(PinBall, NoPaddleIsTornByAWallInTwoHundredRallies) {
    RandomGenerator whim(1);
    int torn = 0;
    for (int rally = 0; rally < 200; ++rally) {
        wildRally(whim);
        for (const PinBall_Board* paddle : backstage<PinBall_Board>()) {
            // The ball may be denting it just now; a tear is what does not heal.
            if (!game.waitUntil([=] { return tear(*paddle) < 5; }, 2)) ++torn;
        }
        GameData::getInstance().clearPerRoundScore();  // a match without end
        post(signals::kNextRound);
        ASSERT_TRUE(game.waitUntil(roundIsOn));
    }
    EXPECT_EQ(torn, 0);
}

}  // namespace
}  // namespace pelmora
