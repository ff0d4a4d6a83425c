// What holds for all games alike, shown by letting each one's scripted player play it.

#include "Tools/GameData.h"
#include "Tools/MokliHelper.h"
#include "engine/scene/Director.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

using namespace testing;

auto gamesThatAre(bool cooperative) {
    std::vector<SceneType> games = playableGames();
    std::erase_if(games, [=](SceneType game) { return MokliHelper::isCooperateGame(game) != cooperative; });
    return ValuesIn(games);
}

std::string gameName(const TestParamInfo<SceneType>& info) {
    return GameData::getSceneName(info.param);
}

class AnyGame : public GameTest, public WithParamInterface<SceneType> {};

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
    game.filesRead.clear();
    std::vector<std::string> readInPlay;
    game.stepper = [&] {
        if (!resultIsShowing()) readInPlay = game.filesRead;
        director().step();
    };
    ASSERT_TRUE(playRound(game, kBlue));
    EXPECT_THAT(readInPlay, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, AnyGame, ValuesIn(playableGames()), gameName);

class AnyBattle : public AnyGame {};

TEST_P(AnyBattle, IsWonByRedAndThenByBlueOnTheSameLayer) {
    const bool byChance = GetParam() == SceneType::GuessCoin;
    startRound(GetParam(), 7);
    const Scene* scene = director().runningScene();
    for (const BallType side : kSides) {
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

class AnyCooperation : public TestWithParam<SceneType> {};

TEST_P(AnyCooperation, KeepsItsBestScoreOverARestart) {
    const TemporaryFolder data;
    const auto shown = [] {
        const std::vector<Seen> labels = see("ScoreLabel");
        return std::pair(std::stoi(labels[labels.size() - 2].text), std::stoi(labels.back().text));
    };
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
    ASSERT_TRUE(game.waitUntil(resultIsShowing, 120));
    const auto [idleScore, best] = shown();
    EXPECT_GE(best, 10);
    EXPECT_LT(idleScore, best);
}

INSTANTIATE_TEST_SUITE_P(, AnyCooperation, gamesThatAre(true), gameName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AnyCooperation);

}  // namespace
}  // namespace pelmora
