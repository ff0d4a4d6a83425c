/*
 * Keeps the game's records and settings in memory and moves them to and from storage. Scores,
 * coins and settings go to the user defaults, the round count and mission progress to property
 * list files. A changed match score or best score stays in memory until its write call, while
 * coins are saved at once. Missions are handed to MissionManager, which calls back here for its
 * table and the list of games.
 */
#include "Tools/GameData.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "Tools/MissionManager.h"
#include "Tools/MokliHelper.h"
#include "Tools/SoundManager.h"
#include "engine/core/Chance.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/storage/PropertyList.h"
#include "engine/storage/UserDefaults.h"

namespace pelmora {
namespace {

constexpr int kHighestScore = 99;
constexpr std::string_view kRoundFile = "GameConfig.plist";
constexpr std::string_view kProgressFile = "mission_progress.plist";

int readCount(std::string_view key) {
    return std::max(0, userDefaults().get(key).asInt());
}

void writeCount(std::string_view key, int count) {
    userDefaults().set(key, count);
    userDefaults().flush();
}

std::string_view scoreKey(BallType side) {
    return isRed(side) ? "red-score" : "blue-score";
}

// The scene's name is part of the key, so renaming a scene cuts it off from its saved record.
std::string topScoreKey(SceneType scene) {
    return GameData::getSceneName(scene) + "-cooperate-top-score";
}

void requireCooperative(SceneType scene, std::string_view verb) {
    if (MokliHelper::isCooperateGame(scene)) return;
    throw std::invalid_argument(
        fmt::format("{} is not a cooperate game, could not {} top score for it.", GameData::getSceneName(scene), verb));
}

}  // namespace

GameData& GameData::getInstance() {
    static GameData instance;
    return instance;
}

GameData::GameData() : scores_{readScore(BallType::Red), readScore(BallType::Blue)}, coins_(readCount("user-bonus")) {
    readCatalogue();
    // getOneRandomGame indexes drawn_ by position among the battles in matchGames_, so this count
    // must equal the number it collects there.
    drawn_.resize(static_cast<size_t>(getAvailableBattleMatchGameCount()));
}

void GameData::setRound(int rounds) {
    chosenRounds_ = rounds;
    // The round picker calls this every frame.
    if (!savedRounds_) savedRounds_ = readSavedList(kRoundFile)["GameRound"].asInt(-1);
    // Writes only when the number changes: with 3 saved, the calls 3, 3, 5, 5 write once, at the
    // first 5.
    if (std::exchange(savedRounds_, rounds) != rounds) saveList(kRoundFile, Value::Dictionary{{"GameRound", rounds}});
}

SceneType GameData::getOneRandomGame() {
    std::vector<SceneType> battles;
    for (const GameInfo& game : matchGames_) {
        if (game.GameType == GameType::Battle) battles.push_back(getSceneType(game.SceneName));
    }
    const size_t count = battles.size();
    if (count == 0) return SceneType::None;
    if (std::ranges::find(drawn_, false) == drawn_.end()) drawn_.assign(count, false);
    // Walks on from a random place to a battle that is neither drawn nor the last one. With three
    // battles, only 1 undrawn and 2 drawn last, a start at 2 goes to 0 and then 1. A reset makes
    // the last battle undrawn again, hence its own test, which would never end with a single
    // battle.
    size_t index = randomBits() % count;
    while (count > 1 && (drawn_[index] || index == lastDrawn_)) index = (index + 1) % count;
    drawn_[index] = true;
    lastDrawn_ = index;
    return battles[index];
}

int GameData::score(BallType side) const {
    // addScore builds on this value: after 99 it stores 100, which reads and is saved as 0, and
    // the next point makes 1.
    return scores_[side] > kHighestScore ? 0 : scores_[side];
}

void GameData::writeScore(BallType side) const {
    writeCount(scoreKey(side), score(side));
}

int GameData::readScore(BallType side) {
    return readCount(scoreKey(side));
}

int GameData::readCooperateGameTopScore(SceneType scene) {
    return topScores_[scene] = readCount(topScoreKey(scene));
}

void GameData::updateCooperateGameTopScore(SceneType scene, int score) {
    requireCooperative(scene, "update");
    topScores_[scene] = score;
}

void GameData::writeCooperateGameTopScore(SceneType scene) const {
    requireCooperative(scene, "write");
    // An entry exists once the score has been read or updated in this process.
    if (!topScores_.contains(scene))
        throw std::logic_error(fmt::format("No top score found for game {},", getSceneName(scene)));
    writeCount(topScoreKey(scene), topScores_.at(scene));
}

void GameData::setUserBonus(int coins) {
    coins_ = coins;
    writeCount("user-bonus", coins);
    // Comes last, so that a listener asking for the coins gets the new number.
    post(kBonusUpdated);
}

void GameData::addUserBonus(int coins) {
    // The sum is taken in 64 bits, as it could overflow an int before the cap applies: 2147483600
    // + 200 gives 2147483647.
    setUserBonus(static_cast<int>(std::min<int64_t>(int64_t{coins_} + coins, INT_MAX)));
}

void GameData::writeUserConfiguation() {
    UserDefaults& store = userDefaults();
    store.set("user_default_set", true);
    // With no language chosen this is the device's, so saving makes it the choice for later
    // starts.
    store.set("user_language", languageSuffix());
    store.set("music_off", SoundManager::getInstance().isMusicOff());
    store.set("effect_off", SoundManager::getInstance().isEffectOff());
    store.flush();
}

void GameData::readUserConfiguation() {
    const UserDefaults& store = userDefaults();
    if (!store.get("user_default_set").asBool()) return;
    MokliHelper::getInstance().setLanguageSuffix(store.get("user_language").asString());
    SoundManager::getInstance().setMusicOff(store.get("music_off").asBool());
    SoundManager::getInstance().setEffectOff(store.get("effect_off").asBool());
}

Value::Array GameData::getMissions() {
    return readPackagedList("Missions.plist").asArray();
}

void GameData::readMissionProgressFromFile() {
    MissionManager::getInstance().restore(readSavedList(kProgressFile));
    // Must follow restore, which clears the current missions that init may have drawn.
    MissionManager::getInstance().init();
}

void GameData::writeMissionProgressToFile() {
    saveList(kProgressFile, MissionManager::getInstance().progress());
}

}  // namespace pelmora
