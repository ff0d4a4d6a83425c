/*
 * Drags moklies out of their slots towards a cage and checks what becomes of those that miss, are
 * caught, or are held by several fingers. The constructor starts the round and lets half a second
 * pass before a test touches anything. Most checks go by what is on screen; one reaches the ball
 * objects behind it to force a catch that touches could not time.
 */
#include <algorithm>

#include "games/LightUp/LightUp_Ball.h"
#include "support/Backstage.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

class LightUp : public GameTest {
protected:
    LightUp() {
        startRound(SceneType::LightUp);
        game.wait(0.5);
    }

    static std::vector<Seen> reds() { return see("Mokli_Red_*"); }
    static constexpr std::array<Vec2, 3> kSlots{{{143, 120}, {320, 120}, {497, 120}}};

    /// Just over the zone's border, well short of the cage.
    void nudgeOut(Vec2 slot) { game.drag(slot, slot + Vec2{0, 125}, 150); }
};

TEST_F(LightUp, AMokliThatMissesBurstsAndComesBackAtTheFreeSlot) {
    nudgeOut(kSlots[2]);
    // The burst is due between 2.8 and 3.4 seconds after the nudge, and the replacement between
    // 2.3 and 2.5 seconds after the burst.
    game.wait(2.8);
    EXPECT_EQ(reds().size(), 3U);
    ASSERT_TRUE(game.waitUntil([] { return reds().size() == 2; }, 0.6));
    game.wait(2.3);
    EXPECT_EQ(reds().size(), 2U);
    game.wait(0.2);
    ASSERT_EQ(reds().size(), 3U);
    EXPECT_LT(distance(reds().back().at, kSlots[2]), 1);
}

TEST_F(LightUp, AMokliThatHasBurstIsNotCaught) {
    nudgeOut(kSlots[0]);
    ASSERT_TRUE(game.waitUntil([] { return reds().size() == 2; }));
    for (LightUp_Ball* ball : backstage<LightUp_Ball>()) {
        if (ball->opacity() == 0) ball->capture();  // as if it had drifted into the cage
    }
    game.wait(0.5);
    // Six balls less the burst one make five; had the catch counted, it would still be there as a
    // sixth.
    EXPECT_EQ(backstage<LightUp_Ball>().size(), 5U) << "one that is caught stays";
}

TEST_F(LightUp, ThreeCaughtStayInTheCageUntilTheNextRound) {
    ASSERT_TRUE(playRound(game, kRed));
    const Vec2 cage = spot("LightUp_Bottle.png")->at;
    EXPECT_GE(std::ranges::count_if(reds(), [&](const Seen& mokli) { return distance(mokli.at, cage) < 140; }), 3);
    EXPECT_EQ(game.count("effect fx7.mp3"), 1);

    goToNextRound(game);
    game.wait(3);
    EXPECT_EQ(see("LightUp_Ball").size(), 6U);
}

/// A new finger on a mokli takes hold afresh; the one before waits its turn.
TEST_F(LightUp, AMokliMovesWithOneFingerForAsLongAsOneIsOnIt) {
    const Vec2 slot = kSlots[1];
    const auto mokli = [&] {
        const std::vector<Seen> all = reds();
        // The held mokli strays at most 80 points sideways, while its neighbours are 177 away, so
        // the nearest by x is the right one.
        return *std::ranges::min_element(all, {}, [&](const Seen& red) { return std::abs(red.at.x - slot.x); });
    };
    game.down(1, slot);
    game.down(2, slot + Vec2{8, 0});
    // Finger 2 took over when it landed, so this slide of finger 1 must move nothing.
    game.slide(1, slot, slot + Vec2{-80, 0}, 10);
    game.up(1);
    game.slide(2, slot + Vec2{8, 0}, slot + Vec2{8, 60}, 10);
    game.wait(0.5);
    // Finger 2 gripped 8 points right of the centre and keeps that offset, so the mokli ends at
    // the slot's own x.
    EXPECT_LT(distance(mokli().at, slot + Vec2{0, 60}), 5) << "it did not follow the finger that holds it";
    game.down(3, slot + Vec2{0, 60});
    game.up(3);
    game.slide(2, slot + Vec2{8, 60}, slot + Vec2{8, 20}, 10);
    game.wait(0.5);
    EXPECT_LT(distance(mokli().at, slot + Vec2{0, 20}), 5) << "the finger still on it did not take it back";
}

TEST_F(LightUp, APauseLetsGoAndNoMokliCanBeGrabbedUnderIt) {
    game.down(1, kSlots[0]);
    pressPause(game);
    game.down(2, kSlots[2]);
    // Both fingers move while the game is paused: one held its mokli before, the other landed
    // during the pause.
    game.move(1, kSlots[0] + Vec2{0, 80});
    game.move(2, kSlots[2] + Vec2{0, 80});
    pressResume(game);
    game.wait(1);
    for (const Seen& mokli : reds()) EXPECT_NEAR(mokli.at.y, 120, 1);
}

}  // namespace
}  // namespace pelmora
