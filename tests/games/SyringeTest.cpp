#include "support/GameTest.h"

namespace pelmora {
namespace {

class SyringeGame : public GameTest {
protected:
    static constexpr Vec2 kBelowGap{480, 440};

    SyringeGame() {
        startRound(SceneType::Syringe);
        game.waitUntil([] { return spot("SpriteMokli") && firstMokli().x > 60; });
    }

    static Vec2 firstMokli() { return spot("SpriteMokli")->at; }
    static Vec2 syringe() { return spot("Syringe")->at; }

    void holdBelowGap() {
        game.down(1, firstMokli());
        game.slide(1, firstMokli(), kBelowGap, 15);
        game.wait(0.3);
    }
    void fling() { game.slide(1, kBelowGap, kBelowGap + Vec2{0, 80}, 8); }
};

/// Several fingers move it as far as one, and one that rests in the top half keeps it from none of the others.
TEST_F(SyringeGame, TheSyringeFollowsOneFingerFromTheTopHalf) {
    const Vec2 start = syringe();
    game.drag({600, 20}, {500, 40}, 2);
    game.down(1, {100, 900});
    game.drag({600, 1000}, {580, 990}, 2);
    EXPECT_EQ(syringe(), (start + Vec2{-20, -10}));
    game.down(2, {300, 900});
    game.move(1, {110, 900});
    game.move(2, {310, 900});
    game.frame();
    EXPECT_EQ(syringe(), (start + Vec2{-10, -10}));
    game.up(2);
    game.move(1, {640, 0});
    game.frame();
    EXPECT_EQ(syringe(), (Vec2{592, 718}));
}

TEST_F(SyringeGame, ACatchPushesThePlungerAndShiftsTheWall) {
    const Vec2 box = spot("perforation.png")->at;
    game.drag(syringe(), {kBelowGap.x, 700}, 2);
    holdBelowGap();
    fling();
    ASSERT_TRUE(game.waitUntil([&] { return game.count("effect fx6.mp3") == 1; }, 1));
    game.wait(0.6);
    EXPECT_TRUE(spot("syringe_1.png"));
    EXPECT_NE(spot("perforation.png")->at, box);
}

TEST_F(SyringeGame, AMokliThatGetsAwayUpwardsEndsTheGameEarly) {
    holdBelowGap();
    fling();
    EXPECT_TRUE(game.waitUntil(resultIsShowing, 5));
    game.wait(30);
    EXPECT_EQ(game.count("effect fx7.mp3"), 1);
}

TEST_F(SyringeGame, AMokliThatTwoFingersDragOffTheBottomIsJustGone) {
    holdBelowGap();
    game.down(2, kBelowGap);
    for (const TouchId finger : {1, 2}) game.move(finger, {kBelowGap.x, -200});
    game.wait(0.5);
    for (const TouchId finger : {1, 2}) game.move(finger, kBelowGap);
    game.wait(0.3);
    for (const TouchId finger : {1, 2}) game.up(finger);
    for (const Seen& mokli : see("SpriteMokli")) EXPECT_GT(distance(mokli.at, kBelowGap), 10);
    EXPECT_TRUE(roundIsOn());
}

/// The pause takes the finger without flinging the mokli, which waits where it was for the next.
TEST_F(SyringeGame, APauseLetsGoOfAHeldMokliWhereItIs) {
    holdBelowGap();
    game.slide(1, kBelowGap, kBelowGap - Vec2{0, 40}, 4);
    pressPause(game);
    const Vec2 held = firstMokli();
    pressResume(game);
    game.wait(0.4);
    EXPECT_LT(distance(firstMokli(), held), 10) << "it went on";  // give or take the step the picture had yet to show
    game.down(2, firstMokli());
    game.slide(2, firstMokli(), kBelowGap, 8);
    game.wait(0.5);
    EXPECT_LT(distance(firstMokli(), kBelowGap), 5);
}

}  // namespace
}  // namespace pelmora
