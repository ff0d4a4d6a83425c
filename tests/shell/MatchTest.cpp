// The frame around a game, tried on one in which a tap on a corner decides the round.

#include "Tools/AnimationHelper.h"
#include "Tools/GameData.h"
#include "Tools/MissionManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "games/common/Common.h"
#include "shell/PrestrainLayer.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

using namespace testing;
using engine::Ref;

// CornerGame compares touches with these points exactly, so a tap even slightly beside one decides
// nothing.
constexpr Vec2 kRedWins{5, 5};
constexpr Vec2 kBlueWins{5, 1130};
constexpr Vec2 kNobodyWins{635, 5};

// The calls that the frame makes on the game, in the order they came.
std::vector<std::string> hooks;

/// Decides its round by a tap in a corner.
class CornerGame final : public GameBaseLayer {
public:
    CornerGame() : GameBaseLayer(FallType::Vertical) {
        corners_ = listen({.began = [this](const Touch& touch) {
            if (touch.location == kRedWins) finish(Winner::Red);
            if (touch.location == kBlueWins) finish(Winner::Blue);
            if (touch.location == kNobodyWins) finish(Winner::Draw);
            return false;
        }});
    }

private:
    // A cooperative game has no winner, so there red's corner stands for a score of 120 and the
    // others for 7. The score is saved before the result is shown, as the result also shows the
    // best.
    void finish(Winner winner) {
        const SceneType game = GameData::getInstance().getLs();
        if (!MokliHelper::isCooperateGame(game)) return showGameOverLayer(winner);
        const int score = winner == Winner::Red ? 120 : 7;
        saveBestScore(game, score);
        showCorpGameOverLayer(score, game);
    }

    void setTouchDelegate() override { hooks.emplace_back("input on"); }
    void removeTouchDelegate() override { hooks.emplace_back("input off"); }
    void startGame() override { hooks.emplace_back("start"); }
    void quitGame() override { hooks.emplace_back("quit"); }
    void deleteLastGame() override { hooks.emplace_back("delete"); }
    void refreshNewGame() override { hooks.emplace_back("refresh"); }

    Listener corners_;
};

class Match : public GameTest {
protected:
    Match() {
        std::vector<SceneRecipe> table;
        // Puts the same game behind every scene type, so a test can pick one for its kind or its
        // mission without playing by its real rules.
        for (int i = 0; i < kGameCount; ++i)
            table.push_back({SceneType{i}, [] { return Ref<Layer>(make<CornerGame>()); }, ""});
        AnimationHelper::getInstance().setSceneTable(table);
    }

    // Goes straight to the loading screen, past the menu, and leaves it to the test to make the
    // players ready.
    void showLoadingScreen() {
        data.setLS(SceneType::Boxing);
        AnimationHelper::getInstance().changeScene(PrestrainLayer::create(SceneType::Boxing), 0);
    }

    GameData& data = GameData::getInstance();
};

TEST_F(Match, LaunchLeadsThroughSplashAndIntroToTheMenu) {
    for (const auto& [scene, frames] : {std::pair("Welcome", 162), {"Intro", 300}}) {
        // The last frame is stepped alone to pin the exact length: Welcome is still there after
        // 161 frames and gone after 162.
        game.frames(frames - 1);
        EXPECT_EQ(sceneName(), scene);
        game.frame();
    }
    EXPECT_EQ(sceneName(), "ChooseGame");
}

TEST_F(Match, TheCountDownBeepsFourTimesAndCannotBePaused) {
    game.startMatch(SceneType::Boxing);
    game.back();
    EXPECT_EQ(game.count("host showEndGameDialog"), 2) << "once for each overlay";
    game.tap({598, 568});
    // Neither the back key nor the tap on the pause button may hold up the count-down: nothing is
    // called up to here, and the very next frame brings both calls.
    game.frames(142);
    EXPECT_THAT(hooks, IsEmpty());
    game.frame();
    EXPECT_THAT(hooks, ElementsAre("input on", "start"));
    EXPECT_EQ(game.count("effect fx5.mp3"), 4);
}

TEST_F(Match, RoundsFillTheBoardScoreAndEndWithOnlyTheWayOut) {
    startRound(SceneType::Boxing);
    hooks.clear();
    game.tap(kRedWins);
    // This second tap comes after the round is decided and must not count; the winners below have
    // no Blue between Red and Draw.
    game.tap(kBlueWins);
    EXPECT_EQ(audio().musicVolume(), 0.2f);
    goToNextRound(game);
    EXPECT_THAT(hooks, ElementsAre("input off", "input off", "input off", "delete", "refresh", "input on", "start"));
    EXPECT_EQ(audio().musicVolume(), 0.4f);
    game.tap(kNobodyWins);
    goToNextRound(game);
    game.tap(kBlueWins);
    game.wait(1.5);

    EXPECT_THAT(winners(), ElementsAre(Winner::Red, Winner::Draw, Winner::Blue));
    // A draw gives each side a point: red has its win and the draw, blue the draw and its win.
    EXPECT_EQ(data.score(kRed), 2);
    EXPECT_EQ(data.score(kBlue), 2);
    EXPECT_NEAR(distance(spot("GameOver_Red_Dot_0.png")->at, {410, 618.7f}), 0, 0.1);
    EXPECT_EQ(spot("GameOver_Draw_Dot_0.png")->at, screenCentre());
    // All three rounds are played, so there is nothing to resume, and the button that is left
    // stands in the middle of the 640 wide screen.
    EXPECT_FALSE(spot("UI_ResumeButton_0.png"));
    EXPECT_EQ(spot("UI_MainButton_0.png")->at.x, 320);

    pressOnResult(game, "UI_MainButton");
    EXPECT_EQ(sceneName(), "ChooseGame");
    EXPECT_EQ(hooks.back(), "quit");
    EXPECT_THAT(winners(), IsEmpty());
}

TEST_F(Match, ARandomMatchCarriesItsBoardToTheNextGameAtFullVolume) {
    startRound(SceneType::Boxing, 5);
    data.mRandomMode = true;
    game.tap(kRedWins);
    pressOnResult(game, "UI_ResumeButton");
    // Checked before getReady, so the volume has to be back up before the next game begins.
    EXPECT_EQ(audio().musicVolume(), 0.4f);
    getReady(game);
    game.tap(kBlueWins);
    game.wait(1);
    // One dot from each of the two games shows that the board was carried over.
    EXPECT_THAT(see("GameOver_*_Dot_0.png"), SizeIs(2));
}

TEST_F(Match, TheMenusMusicComesBackUpAfterAGameThatBorrowedIt) {
    game.openMenu();
    startRound(SceneType::Boxing);
    game.tap(kRedWins);
    pressOnResult(game, "UI_MainButton");
    // Rules out that the volume came back through a fresh start of the menu's track.
    EXPECT_EQ(game.count("music bgm_menu.mp3"), 0);
    EXPECT_EQ(audio().musicVolume(), 0.4f);
}

TEST_F(Match, NoTapUnderThePauseOverlayReachesTheGame) {
    startRound(SceneType::Boxing);
    game.wait(0.5);
    pressPause(game);
    EXPECT_EQ(game.count("host showInsertialAdsPause_CPP"), 1);
    game.tap(kRedWins);
    EXPECT_TRUE(director().isPaused());
    EXPECT_THAT(winners(), IsEmpty());
    pressResume(game);
    // The same tap as under the overlay, to prove that it was the pause that kept the first one
    // from deciding the round.
    game.tap(kRedWins);
    EXPECT_THAT(winners(), ElementsAre(Winner::Red));
    EXPECT_THAT(see("UI_*Button_0.png"), IsEmpty());
    goToNextRound(game);
}

TEST_F(Match, APauseButtonHeldWhileTheRoundEndsDoesNothing) {
    startRound(SceneType::Boxing);
    // The finger goes down on the pause button before the round ends and lifts after it: first in
    // the next round, then, on the second pass, with the result still up.
    for (const bool intoNextRound : {true, false}) {
        game.down(1, {598, 568});
        game.tap(kRedWins);
        if (intoNextRound) goToNextRound(game);
        game.up(1);
        EXPECT_FALSE(director().isPaused());
    }
}

TEST_F(Match, ARoundAdvancesOnlyItsGamesMission) {
    const MissionManager& missions = MissionManager::getInstance();
    // Plays the game of the second mission, so only the second progress may move from 0 to 1.
    startRound(GameData::getSceneType(missions.getCurrentMissions()[1].Game));
    game.tap(kRedWins);
    // Reads the progress back from the file, so that the check covers what was saved and not just
    // what is in memory.
    GameData::readMissionProgressFromFile();
    EXPECT_THAT(missions.getCurrentMissions(), ElementsAre(Field(&Mission::progress, 0), Field(&Mission::progress, 1)));
}

TEST_F(Match, ACooperativeResultShowsTheBestAndStartsOver) {
    startRound(SceneType::Race);
    game.tap(kRedWins);
    pressOnResult(game, "UI_StartOverButton");
    EXPECT_EQ(audio().musicVolume(), 0.4f);
    getReady(game);
    // The second score, 7, is lower than the first, so the best must stay at 120.
    game.tap(kBlueWins);
    EXPECT_EQ(sceneName(), "Race");
    EXPECT_THAT(see("ScoreLabel"), ElementsAre(Field(&Seen::text, "07"), Field(&Seen::text, "120")));
}

TEST_F(Match, TheGameStartsOnceWhenBothAreReady) {
    showLoadingScreen();
    const Vec2 red{320, 134};
    const Vec2 blue = seenBy(kBlue, red);
    game.wait(2.9);
    game.tap(red);  // it is still popping up
    game.wait(1);
    game.tap(blue);
    game.wait(1);
    // Blue alone is ready here. Had red's early tap counted, the game would have started by now.
    EXPECT_EQ(sceneName(), "Prestrain");
    // Red taps more often than needed, yet the notification below may be sent only once.
    for (int i = 0; i < 3; ++i) game.tap(red);
    game.wait(1);
    EXPECT_EQ(sceneName(), "Boxing");
    EXPECT_EQ(game.count("notify READY_LAYER_COUNT_DOWN_NOTIFICATION"), 1);
}

TEST_F(Match, TheBannerComesWithTheFirstOfEveryThreeGames) {
    // The counts add up over the passes: the first game brings a banner, the next two bring none,
    // and the fourth brings the second. Each banner is hidden again by the time the game is ready.
    for (const int expected : {1, 1, 1, 2}) {
        showLoadingScreen();
        getReady(game);
        EXPECT_EQ(game.count("host showBannerAds_CPP"), expected);
        EXPECT_EQ(game.count("host hideBannerAds_CPP"), expected);
    }
}

TEST_F(Match, TheBackgroundKeepsDriftingWithoutPilingUp) {
    startRound(SceneType::Boxing);
    game.wait(600);
    // After ten minutes the lower bound shows that parts still appear, and the upper one that old
    // parts are removed.
    EXPECT_THAT(see("CommonPart").size(), AllOf(Gt(20U), Lt(250U)));
}

}  // namespace
}  // namespace pelmora
