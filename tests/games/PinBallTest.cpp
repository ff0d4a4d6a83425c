#include "Tools/GameData.h"
#include "engine/core/Chance.h"
#include "engine/core/Notifications.h"
#include "games/PinBall/PinBall_Ball.h"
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
    static float paddle(BallType side) { return see("PinBall_Board")[static_cast<size_t>(indexOf(side))].at.x; }
    static Vec2 grip(BallType side, float x) { return {x, seenBy(side, {0, 450}).y}; }

    /// How far the worst of a paddle's ring bodies is from its place, in points.
    static float tear(const PinBall_Board& board) {
        float worst = 0;
        for (const b2JointEdge* edge = board.getCenterBody()->GetJointList(); edge; edge = edge->next) {
            if (edge->joint->GetType() != e_distanceJoint) continue;
            const auto* spoke = static_cast<const b2DistanceJoint*>(edge->joint);
            worst = std::max(worst, 64 * std::abs(spoke->GetCurrentLength() - spoke->GetLength()));
        }
        return worst;
    }

    /// Puts the ball, unhurt, at a place with a velocity.
    static void throwBall(Vec2 at, b2Vec2 velocity) {
        const b2Body& centre = *backstage<PinBall_Ball>().front()->getCenterBody().get();
        const b2Vec2 shift = b2Vec2{at.x / 64, at.y / 64} - centre.GetPosition();
        std::vector<b2Body*> bodies{const_cast<b2Body*>(&centre)};
        for (const b2JointEdge* edge = centre.GetJointList(); edge; edge = edge->next) bodies.push_back(edge->other);
        for (b2Body* body : bodies) {
            body->SetTransform(body->GetPosition() + shift, 0);
            body->SetLinearVelocity(velocity);
        }
    }

    /// Up to ten seconds in which each player meets the ball, roughly, and slams into the walls while it is away.
    /// Gives the worst tear of any frame.
    float wildRally(RandomGenerator& whim) {
        const PinBall_Ball& ball = *backstage<PinBall_Ball>().front();
        const std::vector<PinBall_Board*> boards = backstage<PinBall_Board>();
        float worst = 0;
        PerSide<float> aim;
        for (const BallType side : kSides) game.down(numberOf(side), grip(side, 320));
        for (int frame = 0; frame < 600 && roundIsOn(); ++frame) {
            const Vec2 ballAt = ball.centre();
            for (const BallType side : kSides) {
                if (frame % 25 == 0) aim[side] = whim.between(-1, 1);
                const bool near = seenBy(side, ballAt).y < 450;
                const float x = near ? ballAt.x + 60 * aim[side] : 320 + 1000 * aim[side];
                game.move(numberOf(side), grip(side, std::clamp(x, 0.0f, 640.0f)));
            }
            game.frame();
            for (const PinBall_Board* board : boards) worst = std::max(worst, tear(*board));
        }
        for (const BallType side : kSides) game.up(numberOf(side));
        return worst;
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
    game.down(1, grip(kRed, 320));
    game.slide(1, grip(kRed, 320), grip(kRed, 380), 10);
    game.wait(0.3);
    pressPause(game);
    pressResume(game);
    game.slide(1, grip(kRed, 380), grip(kRed, 100), 15);
    EXPECT_NEAR(paddle(kRed), 380, 10);
    EXPECT_NEAR(paddle(kBlue), 320, 1);
}

/// The server's paddle, while the ball is away: a new finger takes hold afresh, the others wait their turn.
TEST_F(PinBall, APaddleFollowsOneFingerForAsLongAsOneIsDownInItsHalf) {
    const BallType side = ballColor();
    const auto at = [side](float x) { return grip(side, x); };
    game.down(1, at(320));
    game.down(2, at(330));
    game.slide(1, at(320), at(120), 10);
    EXPECT_NEAR(paddle(side), 320, 5) << "the finger that was taken over from moved it";
    game.up(1);
    game.slide(2, at(330), at(470), 10);
    game.wait(0.3);
    EXPECT_NEAR(paddle(side), 460, 10) << "a lift of the other finger let go of it";
    game.down(3, at(200));
    game.up(3);
    game.slide(2, at(470), at(370), 10);
    game.wait(0.3);
    EXPECT_NEAR(paddle(side), 360, 10) << "the finger still down did not take it back";
}

// The paddle keeps to its top speed by never being pulled from farther ahead than that speed carries it in a frame, so
// it has to keep after a finger that has outrun it even when that finger no longer moves.
TEST_F(PinBall, APaddleCatchesUpWithAFingerThatJumpedAndStopped) {
    game.down(1, grip(kRed, 320));
    for (const float x : {480.0f, 160.0f}) {
        throwBall(screenCentre(), {0, 8});  // off towards blue, out of the way
        game.move(1, grip(kRed, x));
        game.wait(1);
        EXPECT_NEAR(paddle(kRed), x, 1);
    }
    game.up(1);
}

// Each frame of the drag halves what is left to gain, so a flicked paddle is at nine tenths of its top speed of 10 m/s
// by the fifth frame, and stays below it however far the finger has gone.
TEST_F(PinBall, AFlickedPaddleGetsUpToItsTopSpeedAndNoFurther) {
    game.down(1, grip(kRed, 320));
    game.slide(1, grip(kRed, 320), grip(kRed, 140), 20);
    game.wait(0.5);
    throwBall(screenCentre(), {0, 8});
    game.move(1, grip(kRed, 640));
    const std::vector<float> speeds = speedsOver(game, 20, [] { return Vec2{paddle(kRed), 0}; });
    EXPECT_THAT(std::vector(speeds.begin() + 4, speeds.end()), testing::Each(testing::Ge(9)));
    EXPECT_THAT(speeds, testing::Each(testing::Le(10)));
}

/// Red's paddle waits by the right wall while the ball comes down beside it, and is flicked across the table into
/// the ball. The finger takes a fifteenth of a second, and the paddle gets there at its top speed.
TEST_F(PinBall, AFlickIntoThePassingBallNeverTearsIt) {
    constexpr int kFlickFrames = 4;
    TangleWatch tangles;
    for (const float x : {340.0f, 400.0f}) {
        for (const float y : {60.0f, 140.0f}) {
            for (const float across : {0.0f, 9.7f}) {
                game.down(1, grip(kRed, 320));
                game.slide(1, grip(kRed, 320), grip(kRed, 640), 30);
                game.frames(10);
                throwBall({x, y}, {across, -8.2f});
                for (int frame = 1; frame < 60 && roundIsOn(); ++frame) {
                    game.move(1, grip(kRed, std::max(0.0f, 640 - 640.0f * static_cast<float>(frame) / kFlickFrames)));
                    game.frame();
                    tangles.look();
                }
                game.up(1);
                GameData::getInstance().clearPerRoundScore();
                post(signals::kNextRound);
                ASSERT_TRUE(game.waitUntil(roundIsOn));
            }
        }
    }
    EXPECT_LE(tangles.longestRun(), 6) << "a ring of a " << tangles.longestWasOf();
}

TEST_F(PinBall, NoPaddleIsTornByAWallInFiftyWildRallies) {
    RandomGenerator whim(1);
    int torn = 0;
    for (int rally = 0; rally < 50; ++rally) {
        // The ball only dents a paddle; a ring body that is hooked through a wall stays there as the paddle leaves.
        if (wildRally(whim) > 150) ++torn;
        GameData::getInstance().clearPerRoundScore();  // a match without end
        post(signals::kNextRound);
        ASSERT_TRUE(game.waitUntil(roundIsOn));
    }
    EXPECT_EQ(torn, 0);
}

}  // namespace
}  // namespace pelmora
