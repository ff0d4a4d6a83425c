/*
 * Walks the two moklies along a rack of ten tubes by tapping beside them, and reads the state of
 * the level from the heights of the tubes. Steps are checked against the column worked out from
 * the picture's place. What happens to both decides the next level: squashed together, they get
 * the flat one again, and if both survive, the tubes come at more different heights.
 */
#include <algorithm>
#include <set>

#include "support/GameTest.h"

namespace pelmora {
namespace {

class Space : public GameTest {
protected:
    Space() { startRound(SceneType::Space); }

    static std::vector<Seen> tubes() { return see("Space_Tube"); }
    static int column(BallType side) {
        const float x = spot("Mokli_" + std::string(nameOf(side)) + "_1.png", side)->at.x;
        // In units of the gap between the first two tubes, rounded, so that a mokli a little off
        // its tube still counts as on it.
        return static_cast<int>(std::lround((x - tubes()[0].at.x) / (tubes()[1].at.x - tubes()[0].at.x)));
    }
    static std::set<float> redHeights() {
        std::set<float> heights;
        for (const Seen& tube : see("Space_Tube", kRed)) heights.insert(std::round(tube.at.y));
        return heights;
    }

    /// Towards the right of the screen, or the left.
    void step(BallType side, bool right) {
        // Blue sees the screen the other way round, so its right is the screen's left. A step to
        // the right for blue gives 0.2, which becomes 0.8 of the screen once seen from its side.
        game.tap(seenBy(side, screenAt(right == isRed(side) ? 0.8f : 0.2f, 0.08f)));
    }
    void walk(BallType side, int target) {
        // The limit ends the walk when the target cannot be reached, as when the rival stands on
        // it.
        for (int i = 0; i < 10 && column(side) != target; ++i) step(side, target > column(side));
    }
    void waitForNextLevel() {
        ASSERT_TRUE(game.waitUntil([&] { return game.count("effect fx25.mp3") == 2; }));
    }
};

TEST_F(Space, AMokliJumpsOverTheRivalButNotOffTheRack) {
    // Column 0 may be blue's, so red then goes to 1; either way blue can pass on to 9.
    walk(kRed, column(kBlue) == 0 ? 1 : 0);
    walk(kBlue, 9);
    walk(kRed, 8);
    step(kRed, true);
    EXPECT_EQ(column(kRed), 8);
    step(kBlue, false);
    EXPECT_EQ(column(kBlue), 7);
}

TEST_F(Space, WhenBothAreSquashedTheFlatLevelIsPlayedAgain) {
    waitForNextLevel();
    EXPECT_EQ(game.count("effect fx20.mp3"), 2);
    EXPECT_EQ(redHeights().size(), 2U);
    EXPECT_EQ(see("Space_Ball").size(), 4U);
}

TEST_F(Space, WhenBothSurviveTheTubesGrowUneven) {
    std::vector<int> safe;
    for (int i = 0; i < 10; ++i) {
        // A safe tube stands more than 10 points below the highest of red's heights.
        if (tubes()[static_cast<size_t>(i)].at.y < *redHeights().rbegin() - 10) safe.push_back(i);
    }
    ASSERT_EQ(safe.size(), 2U);
    walk(kRed, safe[0]);
    walk(kBlue, safe[1]);
    waitForNextLevel();
    EXPECT_EQ(game.count("effect fx26.mp3"), 2);
    EXPECT_GT(redHeights().size(), 4U);
}

}  // namespace
}  // namespace pelmora
