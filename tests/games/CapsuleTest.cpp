#include <algorithm>

#include "support/GameTest.h"

namespace pelmora {
namespace {

class CapsuleGame : public GameTest {
protected:
    CapsuleGame() {
        startRound(SceneType::Capsule);
        game.waitUntil([] { return ball().at.x < 620; });
    }

    /// The first ball that comes in from the right, and so passes all three capsules.
    static Seen ball() { return see("Capsule_Ball")[3]; }
    static std::string score() { return spot("ScoreLabel")->text; }
    static bool isRedOne(const Seen& piece) { return piece.picture.ends_with("red.png"); }

    /// Lets the ball pass the rows, and taps the first capsule of each that is, or is not, of its colour.
    void capBall(PerSide<bool> rightly) {
        PerSide<bool> done;
        for (; ball().at.x > 60; game.frame()) {
            for (const BallType side : kSides) {
                for (const Seen& capsule : see("Capsule", side)) {
                    const bool wanted = (isRedOne(capsule) == isRedOne(ball())) == rightly[side];
                    if (!wanted || done[side] || std::abs(capsule.at.x - ball().at.x) > 50) continue;
                    game.tap(capsule.at);
                    game.tap(capsule.at);
                    done[side] = true;
                }
            }
        }
    }
};

TEST_F(CapsuleGame, AWrongCapSpoilsTheBallAndAFullSlotTakesNoSecond) {
    capBall({true, false});
    EXPECT_EQ(game.count("effect fx2.mp3"), 2);
    EXPECT_EQ(game.count("effect fx15.mp3"), 2);
    EXPECT_EQ(score(), "00");
}

TEST_F(CapsuleGame, TwoCapsOfItsColourScoreOnce) {
    capBall({true, true});
    EXPECT_EQ(score(), "01");
}

TEST_F(CapsuleGame, EachRowAlwaysOffersBothColours) {
    for (int turn = 0; turn < 30; ++turn) {
        for (const Seen& capsule : see("Capsule")) game.tap(capsule.at);
        game.wait(0.9);
        for (const BallType side : kSides) {
            EXPECT_THAT(std::ranges::count_if(see("Capsule", side), isRedOne), testing::AnyOf(1, 2));
        }
    }
    EXPECT_GT(game.count("effect fx2.mp3"), 20);
}

}  // namespace
}  // namespace pelmora
