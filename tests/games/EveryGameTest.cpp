// What holds for all games alike, shown by letting each one's scripted player play it.

#include <fmt/format.h>

#include "Tools/GameData.h"
#include "Tools/MokliHelper.h"
#include "engine/scene/Director.h"
#include "harness/TouchScreen.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

using namespace testing;

// Both values of the argument filter the same playableGames() list, so the playable games are
// split between AnyBattle (false) and AnyCooperation (true), with no game in both and none left
// out.
auto gamesThatAre(bool cooperative) {
    std::vector<SceneType> games = playableGames();
    std::erase_if(games, [=](SceneType game) { return MokliHelper::isCooperateGame(game) != cooperative; });
    return ValuesIn(games);
}

std::string gameName(const TestParamInfo<SceneType>& info) {
    return GameData::getSceneName(info.param);
}

// GameTest supplies the harness and the parameter supplies the game, so a test here must call
// startRound(GetParam()) itself before it touches anything.
class AnyGame : public GameTest, public WithParamInterface<SceneType> {};

/// What the screen shows, a line a node, to a hundredth of a point.
std::string shown() {
    std::string lines;
    for (const Seen& node : sceneTree()) {
        // A hidden or fully transparent node leaves no line, so two pictures that differ just in
        // such nodes compare as equal.
        if (!node.visible || node.opacity == 0) continue;
        lines += fmt::format("{} {} '{}' at {:.2f}, {:.2f} turned {:.2f}, opacity {}\n", node.type, node.picture,
                             node.text, node.at.x, node.at.y, node.angle, node.opacity);
    }
    return lines;
}

// Keeps the order and the repeats of the effect events and drops other kinds, so comparing two of
// these lists tells whether a touch made any sound in between.
std::vector<std::string> sounds(const Harness& game) {
    std::vector<std::string> effects;
    std::ranges::copy_if(game.events, std::back_inserter(effects),
                         [](const std::string& event) { return event.starts_with("effect"); });
    return effects;
}

// Works by comparison: the picture and the sounds taken right after the pause must survive
// strokes, lifts, new fingers and taps. After the resume, the fingers still held are compared with
// a twin run in which they were cancelled.
TEST_P(AnyGame, TakesNoTouchUnderThePauseAndNoFingerHeldThroughItActsAfter) {
    startRound(GetParam());
    playRound(game, kRed, 0.25);
    // Fingers all over both halves, clear of the overlay's buttons; the first row stays down through the pause.
    std::vector<Vec2> spots;
    for (const BallType side : kSides) {
        for (const float y : {90.0f, 200.0f, 470.0f}) {
            for (const float x : {80.0f, 240.0f, 400.0f, 560.0f}) spots.push_back(seenBy(side, {x, y}));
        }
    }
    // A side adds 12 spots, its row at y 90 first, so the remainder picks that row on both halves:
    // spots 0 to 3 and 12 to 15 of the 24.
    const auto heldThrough = [](size_t spot) { return spot % 12 < 4; };
    TouchScreen screen{game};
    // The 24 spots get the ids 100 to 123 here, and fingers put down under the pause get 200 and
    // up, so the two sets never share an id.
    for (size_t spot = 0; spot < spots.size(); ++spot) screen.down(static_cast<TouchId>(100 + spot), spots[spot], true);
    screen.frames(5);
    pressPause(game);
    const std::string paused = shown();
    const std::vector<std::string> pausedSounds = sounds(game);

    // Moves the fingers of one id range together from their spots by the same offset. Ids that are
    // not down are skipped, which is why the call with 200 moves just the 16 spots whose first
    // finger was lifted.
    const auto strokeAll = [&](TouchId first, Vec2 by) {
        std::vector<TouchScreen::Stroke> strokes;
        for (size_t spot = 0; spot < spots.size(); ++spot) {
            const TouchId finger = first + static_cast<TouchId>(spot);
            if (screen.isDown(finger)) strokes.push_back({finger, spots[spot], spots[spot] + by});
        }
        screen.stroke(strokes, 10);
    };
    strokeAll(100, {30, 40});
    for (size_t spot = 0; spot < spots.size(); ++spot) {
        if (!heldThrough(spot)) screen.up(static_cast<TouchId>(100 + spot));
    }
    for (size_t spot = 0; spot < spots.size(); ++spot) {
        if (!heldThrough(spot)) screen.down(static_cast<TouchId>(200 + spot), spots[spot]);
    }
    strokeAll(200, {-40, 30});
    for (size_t spot = 0; spot < spots.size(); ++spot) {
        if (!heldThrough(spot)) screen.up(static_cast<TouchId>(200 + spot));
    }
    for (const Vec2 spot : spots) game.tap(spot + Vec2{10, -10});
    EXPECT_TRUE(director().isPaused());
    EXPECT_EQ(shown(), paused) << "a touch under the pause changed the game";
    EXPECT_EQ(sounds(game), pausedSounds);

    pressResume(game);
    // The fingers held through the pause go on: they should do no more than fingers that were never there.
    const std::string withoutThem = inATwin([&] {
        for (size_t spot = 0; spot < spots.size(); ++spot) {
            if (heldThrough(spot)) screen.cancel(static_cast<TouchId>(100 + spot));
        }
        screen.frames(20);
        return shown();
    });
    for (size_t spot = 0; spot < spots.size(); ++spot) {
        if (heldThrough(spot)) screen.moveTo(static_cast<TouchId>(100 + spot), spots[spot] + Vec2{-50, 60});
    }
    screen.frames(10);
    for (size_t spot = 0; spot < spots.size(); ++spot) {
        if (heldThrough(spot)) screen.up(static_cast<TouchId>(100 + spot));
    }
    screen.frames(10);
    EXPECT_EQ(shown(), withoutThem);
}

// The first pause shows that play can go on; the second is needed because the menu button is
// tapped on the pause overlay. A round left this way must record no winner.
TEST_P(AnyGame, PausesResumesAndLeavesForTheMenuInMidPlay) {
    startRound(GetParam());
    playRound(game, kRed, 0.25);
    pressPause(game);
    ASSERT_TRUE(director().isPaused());
    game.wait(1);
    pressResume(game);
    EXPECT_FALSE(director().isPaused());
    pressPause(game);
    game.tap(spot("UI_MainButton_0.png")->at);
    game.wait(3);
    EXPECT_EQ(sceneName(), "ChooseGame");
    EXPECT_THAT(winners(), IsEmpty());
}

TEST_P(AnyGame, ReadsNoFileDuringPlay) {
    startRound(GetParam());
    // Reads made while the round was being set up are not counted.
    game.filesRead.clear();
    std::vector<std::string> readInPlay;
    // The list is copied before a step, and only while no result shows. Once the result is up the
    // copy stays as it was, so files read for the result screen do not count. The stepper has to
    // step the director itself.
    game.stepper = [&] {
        if (!resultIsShowing()) readInPlay = game.filesRead;
        director().step();
    };
    ASSERT_TRUE(playRound(game, kBlue));
    EXPECT_THAT(readInPlay, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, AnyGame, ValuesIn(playableGames()), gameName);

class AnyBattle : public AnyGame {};

// The scene pointer taken before the first round must still be the running scene after the last,
// so going to the next round has to reuse the scene and not build a new one.
TEST_P(AnyBattle, IsWonByRedAndThenByBlueOnTheSameLayer) {
    const bool byChance = GetParam() == SceneType::GuessCoin;
    startRound(GetParam(), 7);
    const Scene* scene = director().runningScene();
    for (const BallType side : kSides) {
        // For GuessCoin the scripted player cannot force the winner, so rounds repeat until the
        // wanted side has won. For other games byChance is false, the loop runs once and that one
        // round must go to the side. Either way a round adds exactly one winner.
        do {
            const size_t before = winners().size();
            ASSERT_TRUE(playRound(game, side));
            goToNextRound(game);
            ASSERT_EQ(winners().size(), before + 1);
        } while (byChance && winners().back() != winnerIs(side));
        EXPECT_EQ(winners().back(), winnerIs(side));
    }
    EXPECT_EQ(director().runningScene(), scene);
}

INSTANTIATE_TEST_SUITE_P(, AnyBattle, gamesThatAre(false), gameName);

// Does not derive from GameTest, because the test builds two harnesses of its own, one after the
// other, on the same data folder.
class AnyCooperation : public TestWithParam<SceneType> {};

TEST_P(AnyCooperation, KeepsItsBestScoreOverARestart) {
    const TemporaryFolder data;
    const auto shown = [] {
        // The last two score labels are read, the round's score first and the best score after it.
        const std::vector<Seen> labels = see("ScoreLabel");
        return std::pair(std::stoi(labels[labels.size() - 2].text), std::stoi(labels.back().text));
    };
    // The first harness lives and ends inside this call, so the best score can reach the second
    // one just through the data folder.
    inEarlierLife([&] {
        Harness game({.data = data.path()});
        game.startMatch(GetParam());
        ASSERT_TRUE(playRound(game, kRed));
        const auto [score, best] = shown();
        EXPECT_GE(score, 10);
        EXPECT_EQ(best, score);
    });

    Harness game({.data = data.path()});
    game.startMatch(GetParam());
    // Nobody plays this time, so the round has to end by itself within the limit. The idle score
    // must be the lower one, which shows that the best score came from the earlier life.
    ASSERT_TRUE(game.waitUntil(resultIsShowing, 120));
    const auto [idleScore, best] = shown();
    EXPECT_GE(best, 10);
    EXPECT_LT(idleScore, best);
}

INSTANTIATE_TEST_SUITE_P(, AnyCooperation, gamesThatAre(true), gameName);
// GoogleTest fails a parameterized suite that ends up with no tests, which would happen here if no
// playable game were cooperative.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AnyCooperation);

}  // namespace
}  // namespace pelmora
