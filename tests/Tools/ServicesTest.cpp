/*
 * Tests the shared services: the game catalogue, missions, sound, calls to the host, alarms and
 * file lookup. Tests on Services use the lists that ship with the game. Tests on OwnLists write
 * small lists into a temporary folder, and have to do so before their first
 * GameData::getInstance(), because that call reads GameInfo.plist. Many checks compare the
 * recorded events, log lines or files read, so what must not happen counts as much as what must.
 */
#include "Tools/GameData.h"
#include "Tools/JavaHelper.h"
#include "Tools/MissionManager.h"
#include "Tools/MokliAlarmClock.h"
#include "Tools/MokliHelper.h"
#include "Tools/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace pelmora {
namespace {

using namespace testing;
using Services = EngineTest;

/// Services over packaged lists of the test's own.
class OwnLists : public Test {
protected:
    // The folder serves for resources and for saves alike, so progress written by a test lands
    // beside its lists. A second call adds another list and keeps the first.
    void package(std::string_view file, const std::string& items) {
        resources.write(file, "<plist><array>" + items + "</array></plist>");
        files().open(resources.path(), resources.path());
    }

    static std::string game(std::string_view name, std::string_view type) {
        std::string entry = fmt::format("<dict><key>GameType</key><string>{}</string>", type);
        // The same name goes under every text key, which is enough for an entry to be accepted.
        for (const char* key : {"ID", "SceneName", "CnName", "EnName", "JpName"}) {
            entry += fmt::format("<key>{}</key><string>{}</string>", key, name);
        }
        return entry + "</dict>";
    }

    // Lists the games in the order of their SceneType values. "Duel" is a type the game does not
    // know, and with None no entry becomes a battle.
    static std::string catalogueWithBattle(SceneType battle) {
        std::string games;
        for (int i = 0; i < kGameCount; ++i) {
            games += game(GameData::getSceneName(SceneType{i}), SceneType{i} == battle ? "Battle" : "Duel");
        }
        return games;
    }

    // The goal is fixed at 2, so one step leaves a mission open and the second reaches it.
    static std::string mission(std::string_view id, int difficulty, std::string_view game = "Boxing") {
        return fmt::format(
            "<dict><key>MissionID</key><string>{}</string><key>Difficulty</key><integer>{}</integer><key>Game</key>"
            "<string>{}</string><key>Goal</key><integer>2</integer><key>Description_cn</key><string/>"
            "<key>Description_en</key><string/><key>Description_jp</key><string/></dict>",
            id, difficulty, game);
    }

    std::vector<std::string> currentIds() const {
        std::vector<std::string> ids;
        for (const Mission& current : missions.getCurrentMissions()) ids.push_back(current.MissionID);
        return ids;
    }

    TemporaryFolder resources;
    MissionManager& missions = MissionManager::getInstance();
};

TEST_F(Services, TheCatalogueNamesEveryGameInOrderAndInTheLanguageInForce) {
    const GameData& data = GameData::getInstance();
    for (int i = 0; i < kGameCount; ++i) {
        const auto scene = static_cast<SceneType>(i);
        EXPECT_EQ(data.getGameOrderContent(i), data.getGameInfo(scene).ID);
        EXPECT_EQ(data.getGameInfo(scene).GameType == GameType::Cooperative, MokliHelper::isCooperateGame(scene));
    }
    // One past the end, and None below, give an empty name instead of an error.
    EXPECT_EQ(data.getGameOrderContent(kGameCount), "");
    EXPECT_EQ(data.getLocalizedGameName(SceneType::None), "");
    MokliHelper::getInstance().setLanguageSuffix("jp");
    EXPECT_EQ(data.getLocalizedGameName(SceneType::Boxing), data.getGameInfo(SceneType::Boxing).JpName);
}

// With 22 draws to a cycle, 22 different scenes mean that none came twice within it. `last` lives
// outside the cycles, so the seam between two of them is checked as well.
TEST_F(Services, RandomGamesComeOnceEachAndNeverTwiceInARow) {
    SceneType last = SceneType::None;
    for (int cycle = 0; cycle < 100; ++cycle) {
        std::set<SceneType> drawn;
        for (int i = 0; i < 22; ++i) {
            const SceneType next = GameData::getInstance().getOneRandomGame();
            // std::exchange hands back the previous scene while storing the new one.
            ASSERT_NE(next, std::exchange(last, next));
            drawn.insert(next);
        }
        ASSERT_THAT(drawn, AllOf(SizeIs(22), Each(Lt(SceneType::Race))));
    }
}

TEST_F(OwnLists, TheOnlyBattleIsAlwaysDrawnAndAnUnknownTypeIsOther) {
    package("GameInfo.plist", catalogueWithBattle(SceneType::Boxing));
    GameData& data = GameData::getInstance();
    EXPECT_EQ(data.getGameInfo(SceneType::MusicalChairs).GameType, GameType::Other);
    // With a single candidate the rule against repeats has to give way, or the second draw would
    // find nothing.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(data.getOneRandomGame(), SceneType::Boxing);
}

TEST_F(OwnLists, WithoutBattlesNothingIsDrawn) {
    package("GameInfo.plist", catalogueWithBattle(SceneType::None));
    EXPECT_EQ(GameData::getInstance().getOneRandomGame(), SceneType::None);
}

TEST_F(OwnLists, AMissingKeyNamesItselfAndItsFile) {
    package("GameInfo.plist", "<dict><key>ID</key><string>x</string></dict>");
    // getInstance is passed without being called; the matcher calls it and catches the exception.
    // The entry has an ID, so SceneName is the key that is missed.
    EXPECT_THAT(GameData::getInstance,
                ThrowsMessage<std::out_of_range>(AllOf(HasSubstr("GameInfo.plist"), HasSubstr("SceneName"))));
}

// "stray" has the lowest difficulty, but its game is not in the catalogue, so it is passed over.
// That leaves "easy" as the easiest.
TEST_F(OwnLists, MissionsComeFromTheEasiestListAndGiveWayOnlyOnceClaimed) {
    package("GameInfo.plist", game("Boxing", "Battle"));
    package("Missions.plist", mission("hard", 2) + mission("easy", 1) + mission("stray", 0, "Chess"));
    GameData::readMissionProgressFromFile();
    EXPECT_THAT(currentIds(), ElementsAre("easy")) << "the second pick does not move on to the next difficulty";

    missions.increaseMissionProgressWithID("easy");
    // Progress is 1 of 2 here; the next step reaches the goal.
    EXPECT_FALSE(missions.hasUnclaimedBonus());
    missions.increaseMissionProgressWithID("easy");
    // Reached but without its bonus set, the mission has to outlast this refresh.
    missions.refreshCurrentMissionGroup();
    EXPECT_EQ(missions.getMissionStatusWithID("easy"), MissionStatus::Reached);

    missions.setMissionBounsWithID("easy", 1);
    // Writing and reading back shows that the bonus is part of the saved progress. The refresh
    // after it then moves on to "hard".
    GameData::writeMissionProgressToFile();
    GameData::readMissionProgressFromFile();
    EXPECT_TRUE(missions.hasUnclaimedBonus());
    missions.refreshCurrentMissionGroup();
    EXPECT_THAT(currentIds(), ElementsAre("hard"));
}

TEST_F(OwnLists, AMissionWithoutASoundRecordStartsAtNought) {
    package("Missions.plist", mission("a", 1) + mission("b", 1));
    // "a" has no record and the one for "b" is text instead of a dictionary; both count as 0, so
    // one step leaves 1 and 0.
    missions.restore(Value::Dictionary{{"cmg", Value::Array{"a", "b"}}, {"mgp", Value::Dictionary{{"b", "damaged"}}}});
    missions.init();
    missions.increaseMissionProgressWithID("a");
    EXPECT_THAT(missions.getCurrentMissions(), ElementsAre(Field(&Mission::progress, 1), Field(&Mission::progress, 0)));
}

TEST_F(Services, OnlyCooperativeGamesKeepABestScore) {
    GameData& data = GameData::getInstance();
    // Grid is refused for its type. Race is cooperative, but no score has been set for it yet, so
    // there is nothing to write.
    EXPECT_THAT(
        [&] { data.updateCooperateGameTopScore(SceneType::Grid, 1); },
        ThrowsMessage<std::exception>(StrEq("Grid is not a cooperate game, could not update top score for it.")));
    EXPECT_THAT([&] { data.writeCooperateGameTopScore(SceneType::Race); },
                ThrowsMessage<std::exception>(StrEq("No top score found for game Race,")));
}

TEST_F(Services, MusicPlaysOnThroughAScreenWithoutItsOwnAndStaysSilentWhenOff) {
    SoundManager& sound = SoundManager::getInstance();
    sound.setMusicOff(true);
    // The empty name stands for a screen without music: the menu's track keeps playing, and
    // stopMusic does not end it in either pass.
    for (const char* resource : {"ChooseGame", ""}) {
        sound.setSoundResource(resource);
        sound.playMusic();
        sound.stopMusic();
    }
    // Changing the volume must not make muted music audible.
    sound.setBGVolume(0.2f);
    EXPECT_THAT(engine.events, ElementsAre("music bgm_menu.mp3"));
    EXPECT_EQ(sound.getSoundResource(), "ChooseGame");
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().musicVolume(), 0);

    // The track is picked from two by chance. If the pick is even, twenty tries miss one of them
    // about once in 500,000 runs.
    for (int i = 0; i < 20; ++i) {
        sound.setSoundResource("Space");
        sound.playMusic();
    }
    EXPECT_THAT(engine.events, IsSupersetOf({"music bgm_game01.mp3", "music bgm_game02.mp3"}));
}

TEST_F(Services, UnloadingFreesTheEffectsThatTheLastScreenNoLongerUsed) {
    // SDL's dummy driver lets the test run on machines without a sound device. It has to be chosen
    // before audio opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio().open();
    SoundManager& sound = SoundManager::getInstance();
    // The effects that have to be read anew: of one that only PushOut lists, one that both do, and one of PinBall's.
    const auto readAnewAfter = [&](const char* resource) {
        sound.setSoundResource(resource);
        sound.unloadEffects();
        // Cleared after unloading, so that the list holds just what playing had to read again.
        engine.filesRead.clear();
        for (const char* effect : {"fx11.mp3", "fx5.mp3", "fx10.mp3"}) sound.playEffect(effect);
        return engine.filesRead;
    };
    ASSERT_THAT(readAnewAfter("PushOut"), SizeIs(3));
    // What is freed is the old screen's list less the new one's. From PushOut to PinBall that is
    // fx11. From PinBall to itself it is nothing, even though fx11 has been played again. From
    // PinBall to no screen it is fx5 and fx10.
    EXPECT_THAT(readAnewAfter("PinBall"), ElementsAre("fx11.mp3"));
    EXPECT_THAT(readAnewAfter("PinBall"), IsEmpty());
    EXPECT_THAT(readAnewAfter(""), ElementsAre("fx5.mp3", "fx10.mp3"));
}

TEST_F(Services, AHostThatLacksAMethodAnswersNothing) {
    const JavaHelper& java = JavaHelper::getInstance();
    // The host would say yes, so a false answer can come only from the lacking method.
    engine.host.playsAds = true;
    engine.host.lacking = {"isPlayAds_CPP", "showEndGameDialog"};
    EXPECT_FALSE(java.invokeMethodWithBoolRet(kActivityClass, "isPlayAds_CPP", "()Z"));
    tellHost("showEndGameDialog");
    // Replaces the earlier set. Now getVersionName itself exists, but the activity to call it on
    // cannot be had.
    engine.host.lacking = {"getJavaActivity"};
    EXPECT_EQ(java.invokeMethodWithStringRetVal(kActivityClass, "getVersionName", "()Ljava/lang/String;"), "");
    EXPECT_THAT(engine.events, IsEmpty());
    // The lookup that wants a bool fails without a log line; the other two leave one each.
    EXPECT_THAT(engine.log,
                ElementsAre("showEndGameDialog 函数不存在",
                            "Does not found function getJavaActivity to create object pelmora.AppActivity"));
}

TEST_F(Services, AnAlarmRingsAcrossScenesAndWaitsAnewAfterAStop) {
    MokliAlarmClockManager& alarms = MokliAlarmClockManager::getInstance();
    MokliAlarmClock clock(2, 1);
    clock.callback = say("ring");
    alarms.addAlarmClock("tea", clock);
    // An alarm that has been added but not started stays silent.
    engine.wait(5);
    alarms.startAlarmClock("tea");
    director().show(make<Scene>());
    engine.wait(4.5);
    // The first ring comes after 2 s and the others 1 s apart, so 4.5 s hold those at 2, 3 and 4.
    EXPECT_THAT(said, SizeIs(3));
    alarms.stopAlarmClock("tea");
    alarms.startAlarmClock("tea");
    // Just short of the first 2 s, which start over after the stop.
    engine.wait(1.9);
    EXPECT_THAT(said, SizeIs(3));
}

TEST_F(OwnLists, TheFirstSearchPathThatHasAFileGivesIt) {
    for (const char* folder : {"a", "b/HD"}) std::filesystem::create_directories(resources.path() / folder);
    // Each file contains its own path, so what is read tells which one was found.
    for (const char* file : {"a/one", "b/HD/one", "b/two", "b/HD/two"}) resources.write(file, file);
    files().open(resources.path(), "");
    files().addResolutionFolder("HD");
    files().setSearchPaths({"", "a", "b"});
    // The order of the search paths outranks resolution: a/one wins over b/HD/one. Within one path
    // the HD folder comes first, as "two" shows.
    EXPECT_EQ(files().read("one"), "a/one");
    EXPECT_EQ(files().read("two"), "b/HD/two");
}

}  // namespace
}  // namespace pelmora
