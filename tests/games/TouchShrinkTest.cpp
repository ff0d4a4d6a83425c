/*
 * Presses moklies that shrink under a finger and judges them by the width of their picture.
 * Holding one shrinks it until it bursts for a point, while letting go before half size stops it
 * where it is. Because the picture shrinks away from a still finger, the cases tell a finger that
 * merely trembles from one that slides off.
 */
#include "games/common/FreePlace.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

using namespace testing;

class TouchShrink : public GameTest {
protected:
    TouchShrink() { startRound(SceneType::TouchShrink); }

    static Seen mokli() { return *spot("Mokli_Blue_*"); }
    static float scale() { return mokli().size.width / 112; }
    static std::string bursts() { return spot("ScoreLabel", kRed)->text; }
};

TEST_F(TouchShrink, LiftingOrSlidingOffStopsAMokliThatHasShrunkAwayFromTheFinger) {
    const auto pressAtTheEdge = [this] {
        const float radians = toRadians(mokli().angle);
        // Half the height of a turned square: 112 wide, it reaches 56 upright but about 79 at 45
        // degrees. The press thus lands half a point inside the lowest edge, whatever the angle,
        // and three frames of shrinking leave it outside.
        const float reach = mokli().size.width / 2 * (std::abs(std::cos(radians)) + std::abs(std::sin(radians)));
        const Vec2 edge = mokli().at - Vec2{0, reach - 0.5f};
        game.down(1, edge);
        game.frames(3);
        game.move(1, edge + Vec2{1, 0});
        EXPECT_TRUE(spot("indctr_red.png")) << "a trembling finger still holds";
    };
    const auto expectStopped = [this](float before) {
        const float reached = scale();
        EXPECT_LT(reached, before);
        EXPECT_FALSE(spot("indctr_red.png"));
        game.wait(3);
        // Three seconds without a finger must not change the size at all, neither on down nor back
        // up.
        EXPECT_EQ(scale(), reached);
        EXPECT_EQ(bursts(), "0");
    };

    float before = scale();
    pressAtTheEdge();
    game.up(1);
    expectStopped(before);

    before = scale();
    pressAtTheEdge();
    game.move(1, {320, 5});
    expectStopped(before);
}

TEST_F(TouchShrink, BelowHalfSizeAMokliBurstsByItself) {
    game.down(1, mokli().at);
    ASSERT_TRUE(game.waitUntil([] { return scale() < 0.5f; }));
    // The finger leaves just under half size, so the burst has to come without it.
    game.up(1);
    game.wait(1);
    EXPECT_EQ(bursts(), "1");
    EXPECT_EQ(game.count("effect fx6.mp3"), 1);
}

TEST_F(TouchShrink, TenMokliesOfTheSameTotalComeOnInGrowingNumbersAndTheTenthBurstWinsOnce) {
    std::vector<size_t> onScreen;
    float total = 0;
    for (int burst = 1; burst <= 10; ++burst) {
        // Both the number and the scale are taken before the press, while the mokli still has its
        // full size.
        onScreen.push_back(see("Mokli_Blue_*").size());
        total += scale();
        game.down(1, mokli().at);
        ASSERT_TRUE(game.waitUntil([=] { return bursts() == std::to_string(burst); }));
        game.up(1);
    }
    EXPECT_THAT(onScreen, ElementsAre(1, 1, 2, 2, 2, 2, 3, 3, 2, 1));
    EXPECT_NEAR(total, 10, 0.01);

    game.down(1, mokli().at);
    game.wait(1);
    EXPECT_EQ(bursts(), "10");
    EXPECT_EQ(game.count("effect fx7.mp3"), 1);
    EXPECT_THAT(winners(), ElementsAre(Winner::Red));
}

TEST(FreePlace, TheSearchEndsEvenOnAFullField) {
    // Every draw gives the same place and every place is taken, so a search without a limit would
    // never return.
    EXPECT_EQ(drawFreePlace([] { return Vec2{1, 2}; }, [](Vec2) { return true; }), (Vec2{1, 2}));
}

}  // namespace
}  // namespace pelmora
