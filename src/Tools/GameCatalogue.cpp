// The half of GameData that never changes once it is read.

#include <algorithm>

#include "Tools/GameData.h"
#include "Tools/MokliHelper.h"
#include "engine/core/Log.h"
#include "engine/storage/PropertyList.h"

namespace pelmora {
namespace {

// The position of a name is the numeric value of its SceneType, since the functions below cast
// between the two. A new scene must go into the same place here and in the enum.
constexpr std::array<std::string_view, 29> kSceneNames{
    "PushOut", "PinBall", "AvoidBacteria", "HighStack",  "Boxing",   "MusicalChairs", "ShootBasket", "Curling",
    "LightUp", "Space",   "Rope",          "Transfer",   "FindMe",   "TouchShrink",   "Wheel",       "GuessCoin",
    "Bombard", "Order",   "Reversi",       "Flappy",     "Formula",  "Grid",          "Race",        "Syringe",
    "Capsule", "Random",  "Intro",         "ChooseGame", "Prestrain"};

// As an unsigned number a negative value becomes huge, so this one comparison covers both ends.
bool isScene(SceneType scene) {
    return static_cast<size_t>(scene) < kSceneNames.size();
}

// Words are matched exactly as spelt here. An unknown one is logged and treated as Other, so the
// game stays in the catalogue.
GameType gameTypeOf(const std::string& word) {
    if (word == "Battle") return GameType::Battle;
    if (word == "Coorperate") return GameType::Cooperative;
    if (word != "Other") logLine("GameInfo.plist: unknown GameType \"{}\"", word);
    return GameType::Other;
}

}  // namespace

void GameData::readCatalogue() {
    const Value games = readPackagedList("GameInfo.plist");
    for (const Value& game : games.asArray()) {
        const auto text = [&game](std::string_view key) { return game.at(key).asString(); };
        catalogue_.push_back({text("ID"), text("SceneName"), text("CnName"), text("EnName"), text("JpName"),
                              gameTypeOf(text("GameType"))});
    }
    // Has to follow the loop above, because getGameInfo() searches catalogue_. A game without an
    // entry there still takes its place, as an empty GameInfo.
    for (int game = 0; game < kGameCount; ++game) matchGames_.push_back(getGameInfo(static_cast<SceneType>(game)));

    const Value order = readPackagedList("GameOrder.plist");
    for (const Value& name : order.asArray()) {
        // Leaving this entry out moves the later ones up, so indices count only the names kept.
        if (name.asString() != "MoreGame") gameOrder_.push_back(name.asString());
    }
}

std::string GameData::getSceneName(SceneType scene) {
    return std::string(isScene(scene) ? kSceneNames[static_cast<size_t>(scene)] : "");
}

// The inverse of getSceneName(): "PinBall" is found at position 1 and becomes the scene type of
// value 1. Upper and lower case matter.
SceneType GameData::getSceneType(std::string_view sceneName) {
    const auto* found = std::ranges::find(kSceneNames, sceneName);
    return found == kSceneNames.end() ? SceneType::None : static_cast<SceneType>(found - kSceneNames.begin());
}

// A value outside the name table is logged, but a scene that merely has no catalogue entry gives
// an empty GameInfo silently.
GameInfo GameData::getGameInfo(SceneType scene) const {
    if (!isScene(scene)) {
        logLine("assertion failed: {} is no scene type", static_cast<int>(scene));
        return {};
    }
    const auto found = std::ranges::find(catalogue_, getSceneName(scene), &GameInfo::SceneName);
    return found == catalogue_.end() ? GameInfo{} : *found;
}

// Languages other than Chinese and Japanese get the English name.
std::string GameData::getLocalizedGameName(SceneType scene) const {
    if (!isScene(scene)) return "";
    const GameInfo game = getGameInfo(scene);
    const LanguageType language = MokliHelper::getInstance().getLanguageType();
    if (language == LanguageType::Chinese) return game.CnName;
    return language == LanguageType::Japanese ? game.JpName : game.EnName;
}

int GameData::getAvailableBattleMatchGameCount() const {
    return static_cast<int>(std::ranges::count(matchGames_, GameType::Battle, &GameInfo::GameType));
}

// A negative index turns into a huge one and gets the empty string, like an index past the end.
std::string GameData::getGameOrderContent(int index) const {
    const auto place = static_cast<size_t>(index);
    return place < gameOrder_.size() ? gameOrder_[place] : "";
}

}  // namespace pelmora
