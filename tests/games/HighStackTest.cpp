#include "support/GameTest.h"

namespace pelmora {
namespace {

class HighStack : public GameTest {
protected:
    HighStack() { startRound(SceneType::HighStack); }

    static std::vector<Seen> stack() { return see("HighStack_Board", kRed); }
    static std::string points() { return spot("ScoreLabel", kRed)->text; }

    /// Drops a mokli when the bottle is between so many points to the side of the stack.
    void drop(float nearest, float farthest) {
        game.wait(0.25);
        ASSERT_TRUE(game.waitUntil([=] {
            const float aside = std::abs(spot("HighStack_Bottle_1.png")->at.x - stack().back().at.x);
            return aside >= nearest && aside <= farthest;
        }));
        game.tap({320, 300});
    }

    void dropAndSettle(float nearest, float farthest) {
        drop(nearest, farthest);
        game.wait(3.5);
    }
};

TEST_F(HighStack, AMissBurstsAloneAndThreeInAStackScore) {
    dropAndSettle(0, 20);
    EXPECT_EQ(stack().size(), 2U);

    dropAndSettle(90, 200);
    EXPECT_EQ(game.count("effect fx15a.mp3"), 1);
    EXPECT_EQ(stack().size(), 2U);
    EXPECT_EQ(points(), "00");

    dropAndSettle(0, 20);
    EXPECT_EQ(points(), "01");
    EXPECT_EQ(game.count("effect fx15.mp3"), 3);
    EXPECT_EQ(stack().size(), 1U);
    EXPECT_EQ(see("HighStack_Board", kBlue).size(), 1U);
}

TEST_F(HighStack, TakesNoDropUntilTheNewBaseStands) {
    dropAndSettle(0, 20);
    drop(0, 20);
    ASSERT_TRUE(game.waitUntil([] { return points() == "01"; }));
    while (stack().empty()) game.tap({320, 300});
    EXPECT_EQ(stack().size(), 1U);
    EXPECT_LT(stack().front().at.y, 100);
}

TEST_F(HighStack, IdlePlayersDrawOneSecondAfterTheFortieth) {
    game.frames(41 * 60 - 1);
    EXPECT_FALSE(resultIsShowing());
    EXPECT_EQ(waitForResult(1.0 / 60), Winner::Draw);
}

// Both players tap as fast as a hand can, all round: every drop is taken the moment it is offered, wherever the bottle
// is, so blobs land on stacks, miss them, and brush past their sides.
TEST_F(HighStack, TheFastestTapsLeaveEveryBlobInShapeForAWholeRound) {
    TangleWatch tangles;
    for (int frame = 0; !resultIsShowing() && frame < 42 * 60; ++frame) {
        for (const BallType side : kSides) {
            if (frame % 2 == 0) {
                game.down(numberOf(side), seenBy(side, {40.0f + static_cast<float>(frame % 560), 300}));
            } else {
                game.up(numberOf(side));
            }
        }
        game.frame();
        tangles.look();
    }
    EXPECT_GE(game.count("effect fx14.mp3"), 20);  // blobs that fell through the neck
    EXPECT_GE(game.count("effect fx15a.mp3"), 5);  // misses
    EXPECT_LE(tangles.longestRun(), 6) << tangles.longestWasOf();
}

}  // namespace
}  // namespace pelmora
