#include "Tools/GameData.h"
#include "engine/core/Chance.h"
#include "engine/core/Notifications.h"
#include "games/Curling/Curling_ContactLister.h"
#include "games/Curling/Curling_GameLayer.h"
#include "shell/Signals.h"
#include "support/Backstage.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

class Curling : public GameTest {
protected:
    Curling() { startRound(SceneType::Curling); }

    static std::vector<Seen> stones() { return see("Curling_Ball"); }
    static BallType thrower() { return stones().back().picture.starts_with("Curling_Ball_1") ? kRed : kBlue; }
    static std::string total(BallType side) { return spot("ScoreLabel", side)->text; }
    int grabs() const { return game.count("effect fx17.mp3") + game.count("effect fx27.mp3"); }

    /// Swings the newest stone by an offset as its thrower sees it.
    void swing(Vec2 offset, int frames) {
        const Vec2 from = stones().back().at;
        game.drag(from, isRed(thrower()) ? from + offset : from - offset, frames);
    }

    void throwStone(Vec2 offset, int frames) {
        const size_t before = stones().size();
        swing(offset, frames);
        ASSERT_TRUE(game.waitUntil([&] { return stones().size() > before || game.count("effect fx7.mp3") > 0; }));
    }

    /// What a second stone does that stops in the same frame as the one before it.
    static void reportRest() { backstage<CurlingBallDelegate>().front()->next(); }
};

TEST_F(Curling, ARingsEdgeBelongsToIt) {
    for (const auto& [away, score] : {std::pair{53.0f, 4}, {54, 3}, {103, 3}, {156, 2}, {226, 1}, {227, 0}}) {
        EXPECT_EQ(Curling_GameLayer::calculateScore(screenCentre() + Vec2{0, away}), score) << away;
    }
}

TEST_F(Curling, AStoneThatIsKnockedAwayLosesItsPoints) {
    const BallType first = thrower();
    throwStone({0, 160}, 15);
    EXPECT_EQ(total(first), "04");
    EXPECT_EQ(game.count("effect fx6.mp3"), 1);

    ASSERT_EQ(thrower(), rivalOf(first));
    throwStone({0, 160}, 9);
    EXPECT_LT(total(first), "04");
}

TEST_F(Curling, AHardKnockSoundsOnceForAPairOfStones) {
    const World world = makeWorld();
    world.setContactListener(std::make_unique<Curling_ContactLister>());
    std::array<Body, 2> pair;
    for (int stone = 0; Body & body : pair) {
        body = world.createBody({.type = b2_dynamicBody, .data = UserData(++stone)});
        body.addCircle(32, {.density = 1});
    }
    for (const auto& [speed, bumps] : {std::pair{0.2f, 0}, {5, 1}, {5, 1}}) {
        pair[0].teleport(pair[1].position() - Vec2{65, 0});
        pair[0]->SetLinearVelocity({speed, 0});
        pair[1]->SetLinearVelocity({0, 0});
        for (int i = 0; i < 30; ++i) stepCoarsely(world);
        EXPECT_EQ(game.count("effect fx10.mp3"), bumps);
    }
}

TEST_F(Curling, AStoneLeftInTheZoneKeepsTheTurnAndTakesOneFingerAtATime) {
    swing({40, 0}, 60);
    game.wait(4);
    reportRest();
    ASSERT_EQ(stones().size(), 1U);

    const Vec2 stone = stones().back().at;
    game.down(1, stone);
    game.tap(stone);
    EXPECT_EQ(grabs(), 2);
    game.slide(1, stone, stone - Vec2{100, 0}, 30);
    game.wait(0.5);
    EXPECT_NEAR(stones().back().at.x, stone.x - 100, 10);
}

// A held stone keeps to its top speed by never being pulled from farther ahead than that speed carries it in a frame,
// so it has to keep after a finger that has outrun it even when that finger no longer moves.
TEST_F(Curling, AStoneCatchesUpWithAFingerThatJumpedAndStopped) {
    const BallType side = thrower();
    game.down(1, stones().back().at);
    for (const Vec2 to : {Vec2{470, 40}, Vec2{170, 150}}) {
        game.move(1, seenBy(side, to));
        game.wait(1);
        EXPECT_LT((stones().back().at - seenBy(side, to)).length(), 1) << to.x << ", " << to.y;
    }
    game.up(1);
}

// A stone flicked from one side of the zone to the other is at nine tenths of its top speed of 20 m/s by the fifth
// frame, and stays below it.
TEST_F(Curling, AFlickedStoneGetsUpToItsTopSpeedAndNoFurther) {
    const BallType side = thrower();
    const Vec2 stone = stones().back().at;
    game.down(1, stone);
    game.slide(1, stone, seenBy(side, {130, 40}), 30);
    game.wait(0.5);
    game.move(1, seenBy(side, {510, 40}));
    const std::vector<float> speeds = speedsOver(game, 14, [] { return stones().back().at; });
    EXPECT_THAT(std::vector(speeds.begin() + 4, speeds.end()), testing::Each(testing::Ge(18)));
    EXPECT_THAT(speeds, testing::Each(testing::Le(20)));
}

TEST_F(Curling, EightThrowsEndOnceEachAndEqualTotalsDraw) {
    for (size_t throws = 0; throws < 8; ++throws) {
        ASSERT_EQ(stones().size(), throws + 1);
        EXPECT_EQ(see("Mokli_*").size(), 7 - throws);
        throwStone({throws % 4 < 2 ? 200.0f : -200.0f, 120}, 40);
        reportRest();
    }
    EXPECT_EQ(waitForResult(2.1), Winner::Draw);
    EXPECT_EQ(game.count("effect fx7.mp3"), 1);

    goToNextRound(game);
    EXPECT_EQ(stones().size(), 1U);
    EXPECT_EQ(see("Mokli_*").size(), 7U);
}

TEST_F(Curling, NoStoneIsTurnedInsideOutByAHandThatSlamsItAbout) {
    RandomGenerator whim(1);
    TangleWatch watch;
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            game.frame();
            watch.look();
        }
    };
    // Hits the stone from one bottom corner of the zone to the other, a finger crossing it in a frame or three, then
    // flicks it out at full speed, into the wall or the stones already lying there.
    for (int throws = 0; throws < 40; ++throws) {
        if (!roundIsOn()) {
            GameData::getInstance().clearPerRoundScore();  // a match without end
            post(signals::kNextRound);
            ASSERT_TRUE(game.waitUntil(roundIsOn));
        }
        const size_t before = stones().size();
        const BallType side = thrower();
        Vec2 finger = seenBy(side, stones().back().at);
        const auto sweep = [&](Vec2 to) {
            const Vec2 from = finger;
            const int steps = 1 + static_cast<int>(whim.next() % 3);
            for (int step = 1; step <= steps; ++step) {
                finger = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
                game.move(1, seenBy(side, finger));
                frames(1);
            }
        };
        game.down(1, seenBy(side, finger));
        for (int slam = 0; slam < 8; ++slam) {
            sweep({slam % 2 == 0 ? 121.0f : 519.0f, whim.between(1, 30)});
            frames(static_cast<int>(whim.next() % 6));
        }
        const float aim = whim.between(-1.45f, 1.45f);
        sweep(finger + Vec2{std::sin(aim), std::cos(aim)} * 600);
        game.up(1);
        for (int i = 0; i < 900 && roundIsOn() && stones().size() == before; ++i) frames(1);
    }
    EXPECT_LE(watch.longestRun(), 6);
}

}  // namespace
}  // namespace pelmora
