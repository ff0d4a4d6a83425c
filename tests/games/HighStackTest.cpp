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

}  // namespace
}  // namespace pelmora
