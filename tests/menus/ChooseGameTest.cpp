/*
 * Tests the menu for choosing a game by touching it and reading the screen: entries and rounds,
 * scores, the start prompt and the hint at the settings. The parametrised suite goes from the
 * launch to each entry by finger. The other tests share a fixture, and those that need another
 * score, language or mission change it in the game's own data and reopen the menu, so that it
 * shows the new state.
 */
#include <fmt/core.h>

#include <set>

#include "Tools/GameData.h"
#include "Tools/MissionManager.h"
#include "Tools/MokliHelper.h"
#include "menus/MenuTest.h"

namespace pelmora {
namespace {

using namespace testing;

class EveryEntry : public GameTest, public WithParamInterface<int> {};

TEST_P(EveryEntry, IsReachedByFingerFromTheLaunch) {
    const auto entry = static_cast<SceneType>(GetParam());
    // Spreads the choices of rounds over the entries: 0 gives 3, 1 gives 5, 2 gives 7, and 3 gives
    // 3 again.
    const int rounds = 3 + 2 * (GetParam() % 3);
    ASSERT_TRUE(chooseFromMenu(game, entry, rounds));

    const GameData& data = GameData::getInstance();
    EXPECT_EQ(data.random(), entry == SceneType::Random);
    // The random entry must have settled on an actual game, one numbered below Race.
    EXPECT_TRUE(entry == SceneType::Random ? data.getLs() < SceneType::Race : data.getLs() == entry);
    // A cooperative game has 3 rounds whatever was picked.
    EXPECT_EQ(data.getChooseRound(), MokliHelper::isCooperateGame(entry) ? 3 : rounds);
    // Exactly one of each sound, so a touch that took effect twice would fail here.
    EXPECT_EQ(game.count("effect fx2.mp3"), 1);
    EXPECT_EQ(game.count("effect fx3.mp3"), 1);

    // Back in the menu, the lens must hold the entry that was chosen: after Random, that is Random
    // and not the game it drew.
    game.openMenu();
    EXPECT_EQ(entryInLens(), entry);
}

// Range leaves out its end, so the + 1 brings in kGameCount itself.
INSTANTIATE_TEST_SUITE_P(, EveryEntry, Range(0, kGameCount + 1), [](const TestParamInfo<int>& entry) {
    return GameData::getSceneName(static_cast<SceneType>(entry.param));
});

class ChooseGame : public MenuTest {
protected:
    // The result is used unchecked, so the menu must be showing its scores.
    static Seen score(BallType side) { return *spot(fmt::format("ChooseGame_Score{}.png", nameOf(side))); }

    void comeBackWithScore(BallType side, int score) {
        GameData::getInstance().clearScore(side);
        for (int i = 0; i < score; ++i) GameData::getInstance().addScore(side);
        reopen();
    }
};

TEST_F(ChooseGame, EveryNameFitsItsPlateInEveryLanguage) {
    for (const char* language : {"cn", "en", "jp"}) {
        MokliHelper::getInstance().setLanguageSuffix(language);
        reopen();
        for (int entry = 0; entry < kGameCount; ++entry) {
            ASSERT_TRUE(spinTo(game, static_cast<SceneType>(entry)));
            const Seen name = *spot(fmt::format("bmfont_{}*", language));
            EXPECT_EQ(name.text, GameData::getInstance().getLocalizedGameName(static_cast<SceneType>(entry)));

            // The plate comes out from under the lens and runs off the screen.
            const Vec2 half = direction(toRadians(-name.angle)) * (name.size.width / 2);
            // The name may be slanted, so half runs along its own direction. Its inner end must
            // lie over 146 points from the centre, and its outer end more than 4 short of the
            // right edge.
            EXPECT_GT(distance(name.at - half, screenCentre()), 146) << name.text;
            EXPECT_LT((name.at + half).x, screenSize().width - 4) << name.text;
        }
    }
}

TEST_F(ChooseGame, TheRandomEntryRunsThroughTheNamesOfAllBattles) {
    ASSERT_TRUE(spinTo(game, SceneType::Random));
    std::set<std::string> names;
    // Samples the name every 7 frames, 350 frames in all; the set drops repeats.
    for (int i = 0; i < 50; ++i, game.frames(7)) names.insert(spot("bmfont_en*")->text);
    EXPECT_EQ(names.size(), 22U);
    EXPECT_FALSE(names.contains(GameData::getInstance().getLocalizedGameName(SceneType::Race)));
}

TEST_F(ChooseGame, OnlyATapAwayFromTheLensLeadsBackFromTheRounds) {
    game.tap(screenCentre());
    game.wait(0.4);
    // A tap 165 points from the centre still belongs to the lens, and a drag of 15 points is no
    // tap, so neither may lead back. The tap at 175 further down does.
    game.tap(screenCentre() + Vec2{0, 165});
    game.drag({320, 300}, {335, 300}, 3);
    game.wait(0.4);
    EXPECT_EQ(roundsInLens(), 3);
    EXPECT_FALSE(spot("ChooseGame_ScoreRed.png"));

    game.tap(screenCentre() + Vec2{0, 175});
    game.wait(0.4);
    EXPECT_EQ(roundsInLens(), 0);
    // Choosing another game in full shows that the way back left the menu working.
    EXPECT_TRUE(chooseFromMenu(game, SceneType::PinBall));
}

TEST_F(ChooseGame, AScoreCountsUpButDropsAtOnce) {
    comeBackWithScore(kBlue, 3);
    std::vector<std::string> shown;
    for (int i = 0; i < 30; ++i, game.frame()) {
        // Notes a text only when it changes, so a number that stays for several frames counts
        // once.
        if (shown.empty() || shown.back() != score(kBlue).text) shown.push_back(score(kBlue).text);
    }
    EXPECT_THAT(shown, ElementsAre("00", "01", "02", "03"));
    EXPECT_EQ(GameData::readScore(kBlue), 3);
    EXPECT_TRUE(spot("ui_reset_en.png", kBlue));
    EXPECT_FALSE(spot("ui_reset_en.png", kRed));

    // From 3 down to 1, with no frame in between: the lower score must be there at once.
    comeBackWithScore(kBlue, 1);
    EXPECT_EQ(score(kBlue).text, "01");
    EXPECT_EQ(GameData::getInstance().getPrevScore(kBlue), 1);
}

TEST_F(ChooseGame, ADoubleTapWipesAScoreEvenAfterAStrayTapOrDuringTheCount) {
    comeBackWithScore(kRed, 40);
    // These two taps are over 0.2 s apart, too far to make a pair, so the first is the stray one.
    // The third follows the second after about 0.15 s and wipes the score.
    game.tap(score(kRed).at);
    game.wait(0.2);
    game.tap(score(kRed).at);
    EXPECT_EQ(GameData::readScore(kRed), 40);

    game.wait(0.15);
    game.tap(score(kRed).at);
    game.wait(1);
    EXPECT_EQ(score(kRed).text, "00");
    EXPECT_EQ(GameData::readScore(kRed), 0);
    EXPECT_FALSE(spot("ui_reset_en.png"));
}

TEST_F(ChooseGame, ThePromptComesFiveSecondsAfterTheLastSwipe) {
    game.wait(5);
    EXPECT_TRUE(spot("start_prompt_en.png"));
    game.drag(alongTube(0), alongTube(100), 2);
    // No prompt 4.8 s after the swipe, but one after 5.1 s: the swipe has started the five seconds
    // anew.
    game.wait(4.8);
    EXPECT_FALSE(spot("start_prompt_en.png"));
    game.wait(0.3);
    EXPECT_TRUE(spot("start_prompt_en.png"));
}

TEST_F(ChooseGame, AFingerPointsAtTheSettingsWhileARewardWaits) {
    EXPECT_FALSE(spot("finger.png"));
    MissionManager& missions = MissionManager::getInstance();
    // A copy, so the goal and id stay fixed while progress is added to the manager's own missions.
    const Mission mission = missions.getCurrentMissions().front();
    for (int i = 0; i < mission.Goal; ++i) missions.increaseMissionProgressWithID(mission.MissionID);
    reopen();
    EXPECT_TRUE(spot("finger.png"));
    ASSERT_TRUE(openSettings(game));
    EXPECT_FALSE(spot("finger.png"));
}

}  // namespace
}  // namespace pelmora
