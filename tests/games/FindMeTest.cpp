/*
 * Plays FindMe by touch and reads the outcome from the scene. Each side has a heap of moklis whose
 * bottom one shares its picture with the portrait, and letting go of that one wins the round.
 * heap() lists a side's moklis from bottom to top, so front() is the target and back() is what a
 * finger takes first. Positions go through seenBy(), so the same numbers serve both players. The
 * tests cover dragging, flinging, several fingers at once, moklis left out of reach and lifts
 * under the pause.
 */
#include "engine/scene/Director.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

class FindMe : public GameTest {
protected:
    FindMe() { startRound(SceneType::FindMe); }

    /// Bottom first, which is the one to find.
    static std::vector<Seen> heap(BallType side) {
        auto moklies = see(isRed(side) ? "Mokli_Red_*" : "Mokli_Blue_*");
        // Nodes of other types, such as the portrait, match the same picture names, so the type
        // decides what belongs to the heap.
        std::erase_if(moklies, [](const Seen& mokli) { return mokli.type != "FindMeMokli"; });
        return moklies;
    }

    /// Clears what lies on a side's target and leaves a finger on it.
    void holdTarget(BallType side, TouchId finger) {
        const Vec2 target = heap(side).front().at;
        // One try a mokli is enough, as each either moves a decoy away or reaches the target. The
        // nudge by one point tells which: if the front mokli moved, the finger is left down on it.
        // Otherwise the decoy is dragged 400 points aside and its touch cancelled, since a lift
        // would fling it.
        for (size_t tries = heap(side).size(); tries > 0; --tries) {
            game.down(finger, target);
            game.move(finger, target + Vec2{1, 0});
            if (heap(side).front().at != target) return;
            game.move(finger, target + Vec2{400, 0});
            game.cancel(finger);
        }
        FAIL() << "the target was never reached";
    }

    /// As red sees it: whether a finger on its own half could still pick the mokli up.
    static bool isWithinReach(BallType side, const Seen& mokli) {
        const Vec2 at = seenBy(side, mokli.at);
        const Vec2 half = screenAt(1, 0.5f);
        // This is the point of the half closest to the mokli's middle. A middle at x -30, level
        // with the half, is 30 away from it, so the mokli is within reach if it is more than 60
        // wide.
        const Vec2 nearest{std::clamp(at.x, 0.0f, half.x), std::clamp(at.y, 0.0f, half.y)};
        return distance(at, nearest) < mokli.size.width / 2;
    }
};

TEST_F(FindMe, OnlyTheSmallMokliHasThePortraitsFace) {
    for (const BallType side : kSides) {
        const auto moklies = heap(side);
        // The portrait is listed right after the heap's moklis, so the heap's size is its index.
        const Seen portrait = see(isRed(side) ? "Mokli_Red_*" : "Mokli_Blue_*").at(moklies.size());
        EXPECT_EQ(moklies.front().picture, portrait.picture);
        EXPECT_EQ(std::ranges::count(moklies, portrait.picture, &Seen::picture), 1);
        EXPECT_FALSE((Rect{{}, {216, 250}}.contains(seenBy(side, moklies.front().at))));
    }
}

TEST_F(FindMe, TheTopmostDecoyIsFlungAndGlidesToRestUnlessItsTouchIsCancelled) {
    const auto top = [] { return heap(kRed).back().at; };
    const Vec2 start = top();
    // The step leads towards the middle of the screen, which leaves room for both drags and the
    // glide.
    const Vec2 step{start.x < 320 ? 50.0f : -50.0f, 0};
    const size_t pictures = see("Mokli_*").size();

    game.down(1, start);
    EXPECT_EQ(see("Mokli_*").size(), pictures + 1) << "its glow";
    game.move(1, start + step);
    game.cancel(1);
    game.wait(1);
    // A cancelled touch leaves the mokli where the finger had it, without a glide.
    EXPECT_NEAR(top().x, start.x + step.x, 0.01);

    game.down(1, start + step);
    game.move(1, start + step * 2);
    game.up(1);
    game.wait(2);
    // Two drags of 50 points and a glide of 120 make 220 from the start.
    EXPECT_NEAR(std::abs(top().x - start.x), 100 + 4 * 30, 0.1);
    EXPECT_EQ(see("Mokli_*").size(), pictures);
    EXPECT_EQ(game.count("effect fx2.mp3"), 2);
    EXPECT_FALSE(resultIsShowing());
}

TEST_F(FindMe, SeveralFingersOnAMokliMoveItAsOneFingerDoes) {
    for (const BallType side : kSides) {
        const Vec2 start = seenBy(side, heap(side).back().at);
        // Six steps bring the middle exactly onto the nearer side edge: from x 120 a step is -20,
        // and the sixth ends at 0. Were the three fingers' moves added up, the mokli would go
        // three times as far.
        const Vec2 step{start.x < 320 ? -start.x / 6 : (640 - start.x) / 6, 0};
        for (TouchId finger = 1; finger <= 3; ++finger) {
            game.down(finger, seenBy(side, start + Vec2{0, 2.0f * static_cast<float>(finger)}));
        }
        for (int frame = 1; frame <= 6; ++frame) {
            for (TouchId finger = 1; finger <= 3; ++finger) {
                game.move(finger, seenBy(side, start + Vec2{0, 2.0f * static_cast<float>(finger)} + step * frame));
            }
            game.frame();
        }
        EXPECT_NEAR(seenBy(side, heap(side).back().at).x, start.x + step.x * 6, 0.01);
        for (TouchId finger = 1; finger <= 3; ++finger) game.up(finger);
    }
    // Lifted at the edge, the moklis may still glide, so reach is checked after they have had time
    // to rest.
    game.wait(20);
    for (const BallType side : kSides) {
        for (const Seen& mokli : heap(side))
            EXPECT_TRUE(isWithinReach(side, mokli)) << mokli.picture << " at " << mokli.at.x << ", " << mokli.at.y;
    }
}

/// Over the middle line into the rival's half, or pulled by its rim over an edge, and let go or lost there.
enum class Leaving { LiftedOverTheMiddle, LostOverTheMiddle, LiftedOverAnEdge };

class FindMeLeft : public FindMe, public testing::WithParamInterface<Leaving> {};

TEST_P(FindMeLeft, AMokliLeftOutOfReachComesBackUntilItsMiddleIsOnItsHalf) {
    for (const BallType side : kSides) {
        const Seen mokli = heap(side).back();
        const Vec2 at = seenBy(side, mokli.at);
        const bool overEdge = GetParam() == Leaving::LiftedOverAnEdge;
        // Gripping near the rim lets the middle go past the edge while the finger stays on the
        // screen. With a width of 100 the grip is 45 right of the middle, so a finger at x 2 puts
        // the middle at -43.
        const Vec2 rim = at + Vec2{overEdge ? 0.9f * mokli.size.width / 2 : 0, 0};
        game.down(1, seenBy(side, rim));
        game.slide(1, seenBy(side, rim), seenBy(side, overEdge ? Vec2{2, rim.y} : Vec2{rim.x, 1130}), 60);
        GetParam() == Leaving::LostOverTheMiddle ? game.cancel(1) : game.up(1);
        game.wait(3);
        const Vec2 rest = seenBy(side, heap(side).back().at);
        // The rectangle is the player's half with one point of tolerance on every side, so x may
        // run from -1 to 641 and y from -1 to 569.
        EXPECT_TRUE((Rect{{-1, -1}, {642, 570}}.contains(rest))) << rest.x << ", " << rest.y;
    }
}

INSTANTIATE_TEST_SUITE_P(, FindMeLeft,
                         testing::Values(Leaving::LiftedOverTheMiddle, Leaving::LostOverTheMiddle,
                                         Leaving::LiftedOverAnEdge));

TEST_F(FindMe, LettingGoOfTheTargetUnderThePauseWinsNothing) {
    holdTarget(kRed, 1);
    holdTarget(kBlue, 2);
    pressPause(game);
    game.up(2);
    game.up(1);
    EXPECT_TRUE(director().isPaused());
    pressResume(game);
    game.wait(1);
    EXPECT_FALSE(resultIsShowing());
    // The round must still be winnable after the lifts under the pause, and the single fx7
    // afterwards shows that they left no second result behind.
    holdTarget(kBlue, 2);
    game.up(2);
    EXPECT_EQ(waitForResult(), Winner::Blue);
    EXPECT_EQ(game.count("effect fx7.mp3"), 1);
}

}  // namespace
}  // namespace pelmora
