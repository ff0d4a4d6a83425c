/*
 * Puts the two game drums and the round picker through random and chosen gestures, and checks that
 * they come to rest in place and still obey a finger. A drum at rest is compared with its cells
 * before the gestures: places and sizes must be equal to the last digit, while the entries may
 * have moved on round the ring. Most tests touch the game through the harness; one reaches the
 * drum objects directly to set up a position that is hard to reach by hand.
 */
#include <set>

#include "Tools/GameData.h"
#include "engine/core/Chance.h"
#include "menus/MenuTest.h"
#include "menus/drums/Drum.h"
#include "support/Backstage.h"

namespace pelmora {
namespace {

using namespace testing;

/// The cells of the n-th drum of a class, along the tube.
std::vector<Seen> cellsOf(const std::string& type, int nth, size_t count) {
    const std::vector<Seen> tree = sceneTree();
    auto drum = std::ranges::find(tree, type, &Seen::type);
    // nth is 0 or 1; the second search begins just past the first drum.
    if (nth == 1) drum = std::ranges::find(drum + 1, tree.end(), type, &Seen::type);
    // The tree lists parents first, so a drum's cells come straight after it. This holds as long
    // as the cells have no children of their own.
    std::vector<Seen> cells(drum + 1, drum + 1 + static_cast<long>(count));
    // Siblings come in drawing order, which need not follow the tube, so they are sorted by x,
    // from right to left.
    std::ranges::sort(cells, std::greater(), [](const Seen& cell) { return cell.at.x; });
    return cells;
}

std::vector<Seen> icons(int drum) {
    return cellsOf("ChooseGameScroll", drum, 19);
}

std::vector<Seen> numbers() {
    return cellsOf("ChooseRoundScroll", 0, 7);
}

/// Each cell is where one lay at first, and the entries run on in the order of the ring.
void expectSnapped(const std::vector<Seen>& cells, const std::vector<Seen>& atFirst, int entries) {
    for (size_t i = 0; i < cells.size(); ++i) {
        ASSERT_EQ(cells[i].at, atFirst[i].at) << "cell " << i;
        ASSERT_EQ(cells[i].size, atFirst[i].size) << "cell " << i;
        // With 26 entries and 24 in the first cell, the next ones must be 25, 0 and 1.
        ASSERT_EQ(cells[i].tag, (cells[0].tag + static_cast<int>(i)) % entries) << "cell " << i;
    }
}

class Drums : public MenuTest {
protected:
    void openRoundPicker() {
        game.tap(screenCentre());
        game.wait(0.4);
        // Sounds made on the way here are dropped, so that later counts begin with the open
        // picker.
        game.events.clear();
    }

    /// Two fingers come, wander, rest, lift and are cancelled as they please. None just taps the lens.
    void fumble(float reach) {
        // An empty slot is a finger that is up; a filled one holds its present place along the
        // tube.
        std::array<std::optional<float>, 2> fingers;
        const auto release = [&](int id) {
            // A lift close to the centre could count as a tap on the lens and change the screen,
            // so the finger first goes far off: to 500 with a reach of 300.
            if (distance(alongTube(*fingers[id]), screenCentre()) < 130) game.move(id, alongTube(reach + 200));
            chance.next() % 4 == 0 ? game.cancel(id) : game.up(id);
            fingers[id].reset();
        };
        for (int step = 0; step < 25; ++step) {
            // Finger 1 gets about one turn in five, so the two are sometimes down together.
            const int id = chance.next() % 5 == 0 ? 1 : 0;
            if (!fingers[id]) {
                game.down(id, alongTube(*(fingers[id] = chance.between(-reach, reach))));
            } else if (chance.next() % 5 == 0) {
                release(id);
            } else {
                const float stride = chance.next() % 2 == 0 ? 30 : 150;
                game.move(id, alongTube(*fingers[id] += chance.between(-stride, stride)));
            }
            game.frames(static_cast<int>(chance.next() % (chance.next() % 4 == 0 ? 40 : 3)));
        }
        // A finger left down could keep a drum from settling in the seconds that follow.
        for (const int id : {0, 1}) {
            if (fingers[id]) release(id);
        }
        game.wait(3);
    }

    // The fixed seed makes the gestures the same in each run, so a failing bout can be repeated.
    RandomGenerator chance{7};
};

TEST_F(Drums, AnyGesturesLeaveTheGameDrumsSnappedInStepAndResponsive) {
    const std::array atFirst{icons(0), icons(1)};
    std::set<SceneType> reached;
    for (int bout = 0; bout < 150; ++bout) {
        SCOPED_TRACE(bout);
        fumble(300);
        // An ASSERT inside the helper leaves only the helper; this wrapper makes the failure end
        // the test.
        for (const int drum : {0, 1}) ASSERT_NO_FATAL_FAILURE(expectSnapped(icons(drum), atFirst[drum], 26));
        // Index 9 is the middle of 19 cells: both drums must show the same game there.
        ASSERT_EQ(icons(0)[9].picture, icons(1)[9].picture);
        reached.insert(entryInLens());
        // Turning on to the next entry, from 25 to 0 at the end, shows that the drum still
        // responds.
        ASSERT_TRUE(spinTo(game, static_cast<SceneType>((icons(0)[9].tag + 1) % 26)));
    }
    // Guards the test itself: gestures that hardly moved the drums would prove little.
    EXPECT_GT(reached.size(), 20U);
}

TEST_F(Drums, AnyGesturesLeaveTheRoundPickerSnappedAndResponsive) {
    openRoundPicker();
    const std::vector<Seen> atFirst = numbers();
    for (int bout = 0; bout < 150; ++bout) {
        SCOPED_TRACE(bout);
        fumble(135);
        // Seven cells share six entries, so the last one must repeat the first.
        ASSERT_NO_FATAL_FAILURE(expectSnapped(numbers(), atFirst, 6));
        ASSERT_EQ(GameData::getInstance().getChooseRound(), roundsInLens());
        // Asks for a number other than the present one, so that the picker really has to turn.
        ASSERT_TRUE(spinToRounds(game, roundsInLens() == 3 ? 7 : 3));
    }
}

TEST_F(Drums, AShortDragMovesNothingAFlingRunsOnAndAHeldArrowRuns) {
    game.drag(alongTube(250), alongTube(270), 4);
    game.wait(1);
    EXPECT_EQ(entryInLens(), SceneType::PushOut);

    game.drag(alongTube(-200), alongTube(200), 4);
    game.wait(3);
    const int flung = static_cast<int>(entryInLens());
    EXPECT_GT(flung, 3);
    // One sound for each entry passed, so the count equals the number of the entry reached.
    EXPECT_EQ(game.count("effect fx1.mp3"), flung);

    game.events.clear();
    // The finger is not lifted, so the arrow stays held during the wait.
    game.down(1, spot("ui_yxxzljt.png")->at);
    game.wait(2);
    EXPECT_GT(game.count("effect fx1.mp3"), 5);
    EXPECT_EQ(game.count("effect fx8.mp3"), 1);
}

TEST_F(Drums, TurningBackAndHoldingStillFreezesNeither) {
    // Both moves arrive before a frame passes; then the finger rests for two seconds while still
    // down.
    const auto turnBackAndHold = [this](float far, float back) {
        game.down(1, alongTube(0));
        game.move(1, alongTube(far));
        game.move(1, alongTube(back));
        game.wait(2);
        game.up(1);
        game.wait(1);
    };
    turnBackAndHold(60, 35);
    ASSERT_TRUE(spinTo(game, SceneType::HighStack));
    openRoundPicker();
    turnBackAndHold(60, 55);
    ASSERT_TRUE(spinToRounds(game, 7));
    // Counted since the picker opened: the hold and the turn to 7 together may sound only once.
    EXPECT_EQ(game.count("effect fx1.mp3"), 1);
}

TEST_F(Drums, ACellThatIsAlreadyOnItsRowLosesNoneOfThem) {
    // With the centre cell short of its row, all are bound for their own rows, where the others already are.
    for (const Drum* drum : backstage<Drum>()) drum->children().back()->setY(344);
    // The touches go straight to each drum, so that both get the same drag of 30 points before a
    // single frame runs.
    for (Drum* drum : backstage<Drum>()) {
        const Vec2 from = drum->toScreen(drum->size().centre());
        drum->touchBegan({.location = from});
        drum->touchMoved({.location = drum->toScreen(drum->size().centre() + Vec2{0, 30})});
    }
    game.frame();
    // Dividing by a distance of zero would show as a position that is not finite.
    for (const Seen& node : sceneTree()) EXPECT_TRUE(std::isfinite(node.at.length())) << node.type << node.tag;
}

TEST_F(Drums, ASlowDragThatEndsOnTheNumberDoesNotStartTheGame) {
    openRoundPicker();
    // The finger moves one point a frame and lifts near the centre, where a tap would start the
    // game.
    game.drag(alongTube(-15), alongTube(15), 30);
    EXPECT_EQ(sceneName(), "ChooseGame");
    game.wait(1);
    game.tap(screenCentre());
    EXPECT_EQ(sceneName(), "Prestrain");
}

TEST_F(Drums, ADragThatMovedNothingStillLeavesTheNumberToTap) {
    openRoundPicker();
    game.down(1, alongTube(0));
    // The same point twice, with no frame before the lift, so the drum gets no time to turn.
    for (int twice = 0; twice < 2; ++twice) game.move(1, alongTube(40));
    game.up(1);
    game.wait(0.5);
    game.tap(screenCentre());
    EXPECT_EQ(sceneName(), "Prestrain");
}

TEST_F(Drums, ThePickerComesToRestWhenAnotherFingerSendsItAway) {
    openRoundPicker();
    const std::vector<Seen> atFirst = numbers();
    game.down(1, alongTube(0));
    game.slide(1, alongTube(0), alongTube(40), 4);
    // The tap takes an idle finger, so finger 1 still holds the picker as it is sent away and
    // lifts only after the wait.
    game.tap({320, 300});
    game.wait(1);
    game.up(1);
    expectSnapped(numbers(), atFirst, 6);
    EXPECT_TRUE(chooseFromMenu(game, SceneType::PushOut, 7));
}

class LargeFrame : public MenuTest {
protected:
    LargeFrame() : MenuTest({.frame = {1280, 2272}}) {}
};

TEST_F(LargeFrame, DoesNotCutTheDrum) {
    const Image frame = game.shot();
    const auto pixel = [&](Vec2 point) {
        // This frame has two pixels to a point. Points count y from the bottom and the picture
        // from the top, so y is taken from the height.
        return frame.at(static_cast<int>(2 * point.x), frame.height() - static_cast<int>(2 * point.y));
    };
    // PushOut's icon has blue at the top right and red at the bottom left; the empty lens is white.
    EXPECT_LT(pixel(screenCentre() + Vec2{20, 85}).r, 180);
    EXPECT_LT(pixel(screenCentre() - Vec2{20, 85}).b, 180);
}

}  // namespace
}  // namespace pelmora
