// The whole game, by touches alone.

#include "Tools/GameData.h"
#include "engine/scene/Director.h"
#include "players/MenuPlayer.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

using namespace testing;

class AnEvening : public GameTest, public WithParamInterface<Language> {
protected:
    // The seed depends on the language, so each language plays a different evening.
    AnEvening() : GameTest({.seed = 1 + static_cast<uint64_t>(GetParam()), .language = GetParam()}) {}
};

TEST_P(AnEvening, GoesFromLaunchThroughARandomMatchAndACooperativeGameBackToTheMenu) {
    ASSERT_TRUE(chooseFromMenu(game, SceneType::Random, 7));
    std::set<std::string> played;
    for (size_t round = 1; round <= 7; ++round) {
        getReady(game);
        played.insert(sceneName());
        // The side handed to playRound changes from round to round.
        ASSERT_TRUE(playRound(game, kSides[round % 2])) << sceneName();
        ASSERT_THAT(winners(), SizeIs(round));
        // The match has seven rounds, so after the last one there is just the way back to the
        // menu.
        pressOnResult(game, round < 7 ? "UI_ResumeButton" : "UI_MainButton");
    }
    EXPECT_THAT(played, SizeIs(7));
    game.wait(1);
    // Each round gives one point to one side, so the two scores on the menu add up to 7.
    EXPECT_EQ(std::stoi(spot("ChooseGame_ScoreRed.png")->text) + std::stoi(spot("ChooseGame_ScoreBlue.png")->text), 7);

    ASSERT_TRUE(chooseFromMenu(game, SceneType::Capsule));
    getReady(game);
    ASSERT_TRUE(playRound(game, kRed));
    pressOnResult(game, "UI_MainButton");
    EXPECT_EQ(sceneName(), "ChooseGame");
    EXPECT_GT(GameData::getInstance().readCooperateGameTopScore(SceneType::Capsule), 0);
}

TEST_P(AnEvening, FindsAllThatEachGameAsksForAndReadsOnlySoundsDuringPlay) {
    ASSERT_THAT(playableGames(), SizeIs(kGameCount));
    std::vector<std::string> readInPlay;
    // Runs in place of the normal step. Clearing the list each time drops what was read outside a
    // round, such as a scene's pictures, so that a picture loaded late, in the middle of play,
    // stands out.
    game.stepper = [&] {
        director().step();
        if (roundIsOn()) readInPlay.insert(readInPlay.end(), game.filesRead.begin(), game.filesRead.end());
        game.filesRead.clear();
    };
    for (const SceneType scene : playableGames()) {
        game.startMatch(scene);
        EXPECT_TRUE(playRound(game, kRed)) << sceneName();
        EXPECT_EQ(sceneName(), GameData::getSceneName(scene));
        // Empties the list as it is checked, so that each game answers for its own reads.
        EXPECT_THAT(std::exchange(readInPlay, {}), Each(EndsWith(".mp3"))) << sceneName();
    }
    // The stepper refers to the local readInPlay and must not outlive it.
    game.stepper = nullptr;
}

INSTANTIATE_TEST_SUITE_P(, AnEvening, Values(Language::Other, Language::Chinese, Language::Japanese));

}  // namespace
}  // namespace pelmora
