/*
 * Checks that what the game saves survives a restart, damaged files, a folder that cannot be
 * written and a kill in the middle of saving. A test fills its temporary folder by hand or through
 * an earlier life, then starts the game on the same folder and looks at what it made of the files.
 * The last test goes without the harness and forks a process that saves until it is killed.
 */
#include <sys/wait.h>

#include <climits>
#include <csignal>
#include <thread>

#include "Tools/GameData.h"
#include "Tools/MissionManager.h"
#include "Tools/MokliHelper.h"
#include "Tools/SoundManager.h"
#include "app/Natives.h"
#include "engine/audio/Audio.h"
#include "engine/core/Chance.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"
#include "engine/storage/UserDefaults.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

using namespace testing;
using engine::Value;

// The kill test picks its files by index, so the order matters: settings and scores, missions,
// round count.
constexpr std::array kSavedFiles{"user_defaults.plist", "mission_progress.plist", "GameConfig.plist"};

std::string dictionary(std::string_view entries) {
    return fmt::format("<plist><dict>{}</dict></plist>", entries);
}

class Saves : public Test {
protected:
    HarnessOptions options() const { return {.data = folder.path()}; }

    TemporaryFolder folder;
};

TEST_F(Saves, LeavingKeepsSettingsScoresAndTheDevicesLanguage) {
    inEarlierLife([this] {
        Harness game({.data = folder.path(), .language = Language::Japanese});
        SoundManager::getInstance().setMusicOff(true);
        GameData::getInstance().addScore(kBlue);
        GameData::getInstance().setRound(7);
        game.background();
    });
    const Harness game(options());
    // The second life is given no language, so "jp" has to come from the first.
    EXPECT_EQ(languageSuffix(), "jp");
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(audio().effectsVolume(), 1);
    EXPECT_EQ(GameData::getInstance().score(kBlue), 1);
    // The 7 is in the file, as the last check shows, but a new life does not take it over as the
    // chosen round count.
    EXPECT_EQ(GameData::getInstance().getChooseRound(), 3);
    EXPECT_EQ(readSavedList("GameConfig.plist")["GameRound"], Value(7));
}

TEST_F(Saves, WhatCanBeReadIsKeptAndTheRestCountsAsNothing) {
    // Mixes values out of range, of the wrong type and sound ones. Each bad entry has to fall back
    // by itself without spoiling its neighbours, such as effect_off.
    folder.write("user_defaults.plist", dictionary(R"(
        <key>red-score</key><integer>-4</integer> <key>blue-score</key><integer>99</integer>
        <key>user-bonus</key><integer>2147483600</integer> <key>Race-cooperate-top-score</key><string>9</string>
        <key>user_default_set</key><true/> <key>user_language</key><string>../de</string>
        <key>music_off</key><array/> <key>effect_off</key><true/>)"));
    const Harness game(options());
    GameData& data = GameData::getInstance();
    EXPECT_EQ(data.score(kRed), 0);
    EXPECT_EQ(data.readCooperateGameTopScore(SceneType::Race), 0);
    EXPECT_EQ(languageSuffix(), "en");
    EXPECT_FALSE(SoundManager::getInstance().isMusicOff());
    EXPECT_TRUE(SoundManager::getInstance().isEffectOff());

    nativeObtainRewardAdsBonus();
    // The saved bonus is 47 below INT_MAX, so the reward has to stop at the limit instead of
    // overflowing.
    EXPECT_EQ(data.getUserBonus(), INT_MAX);
    EXPECT_EQ(game.count("notify USER_BONUS_UPDATED_NOTIFACATION"), 1);

    // 99 is the highest score: one more point wraps to 0, and the next gives 1.
    for (const int expected : {0, 1}) {
        data.addScore(kBlue);
        data.writeScore(kBlue);
        EXPECT_EQ(GameData::readScore(kBlue), expected) << "after 99";
    }
}

TEST_F(Saves, TheGamePlaysWhateverIsInTheFolder) {
    std::string noise;
    // The fixed seed makes the noise the same on each run, so a failure can be repeated.
    for (RandomGenerator generator(5); noise.size() < 4000;) noise += static_cast<char>(generator.next());
    std::string deep = "<plist>";
    while (deep.size() < 30'000) deep += "<array>";
    // Both "<plist>" and "<array>" have 7 characters, so the division less one counts the open
    // arrays: 30,002 / 7 - 1 = 4285.
    for (size_t open = deep.size() / 7 - 1; open > 0; --open) deep += "</array>";

    // Covers an empty file, noise with and without the header of a binary list, deep nesting, a
    // flood of brackets, a cut-off tag, a wrong root and wrong types inside a sound list.
    for (const std::string& content :
         {std::string(), noise, "bplist00" + noise, deep, std::string(5'000'000, '<'), dictionary("<key>cmg</key><arr"),
          std::string("<plist><string>x</string></plist>"), dictionary("<key>cmg</key><array><true/></array>"),
          dictionary("<key>cmg</key><real>1</real><key>mgp</key><dict><key>a</key><dict/></dict>")}) {
        for (const char* file : kSavedFiles) folder.write(file, content);
        inEarlierLife([&] {
            // Names the content that was in the files when a check fails.
            SCOPED_TRACE(content.substr(0, 40));
            Harness game(options());
            EXPECT_THAT(MissionManager::getInstance().getCurrentMissions(), SizeIs(2));
            game.startMatch(SceneType::HighStack);
            EXPECT_TRUE(game.waitUntil(resultIsShowing, 50));
            game.background();
            EXPECT_EQ(readSavedList(UserDefaults::kFile)["red-score"], Value(1));
        });
    }
}

TEST_F(Saves, AFolderThatCannotBeWrittenCostsOneLogLine) {
    // A plain file stands where a folder would be needed, so saving fails whatever rights the user
    // running the test has.
    folder.write("file", "");
    Harness game({.data = folder.path() / "file" / "below"});
    game.startMatch(SceneType::HighStack);
    game.background();
    EXPECT_THAT(game.log, ElementsAre(StartsWith("cannot save")));
}

TEST_F(Saves, AnUnchangedRoundCountIsNotWrittenAgain) {
    const Harness game(options());
    GameData::getInstance().setRound(5);
    // The removal also proves that the first call wrote the file; the second call must then leave
    // the folder empty.
    ASSERT_TRUE(std::filesystem::remove(folder.path() / "GameConfig.plist"));
    GameData::getInstance().setRound(5);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(Saves, AKillAtAnyMomentLeavesEveryFileWhole) {
    files().open(bakedResources(), folder.path());
    files().setSearchPaths({"ConfigFiles"});
    const auto saveAll = [](int count) {
        GameData::getInstance().setUserBonus(count);
        // The round count has to change from one save to the next, since an unchanged one is not
        // written.
        GameData::getInstance().setRound(count % 2 == 0 ? 5 : 7);
        GameData::writeMissionProgressToFile();
    };
    GameData::readMissionProgressFromFile();
    // Puts all three files in place before the first kill and leaves 7 in memory, so each child's
    // first count, which is even, changes it to 5.
    saveAll(1);

    RandomGenerator generator(1);
    for (int kills = 1; kills <= 250; ++kills) {
        const int first = kills * 1000;
        const pid_t saver = fork();
        // In the parent the condition fails at once. The child never leaves the loop; it saves
        // until it is killed.
        for (int count = first; saver == 0; ++count) {
            saveAll(count);
            if (count == first) raise(SIGSTOP);  // says that it is under way, however busy the machine
        }
        // Returns when the child has stopped itself, at which point one full save with `first` is
        // done. That is why the bonus read below cannot be less than `first`.
        waitpid(saver, nullptr, WUNTRACED);
        kill(saver, SIGCONT);
        // Up to 20 ms, so that the kills fall at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(generator.next() % 20'000));
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that nothing writes while the files are read.
        waitpid(saver, nullptr, 0);
        ASSERT_GE(readSavedList(kSavedFiles[0])["user-bonus"].asInt(), first);
        ASSERT_THAT(readSavedList(kSavedFiles[1])["cmg"].asArray(), SizeIs(2));
        ASSERT_THAT(readSavedList(kSavedFiles[2])["GameRound"].asInt(), AnyOf(5, 7));
    }
}

}  // namespace
}  // namespace pelmora
