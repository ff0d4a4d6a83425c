/*
 * Prepares the engine for the game: frame rate, window and design size, the folders searched for
 * resources, and the alarm that brings bonus ads back. The three methods keep no state here and
 * pass their settings on to the engine's shared objects and the alarm clock manager.
 */
#include "Tools/GameConfigManager.h"

#include "Tools/MokliAlarmClock.h"
#include "Tools/MokliHelper.h"
#include "engine/core/Notifications.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/text/Font.h"

namespace pelmora {

GameConfigManager& GameConfigManager::getInstance() {
    static GameConfigManager instance;
    return instance;
}

// The frame time is set in any case. With an unknown resolution the rest is left out, so no folder
// is added, no window opened and no design size set.
void GameConfigManager::configMultiResolution() const {
    director().setFrameSeconds(1.0 / 60);
    if (MokliHelper::getResolutionType() == ResolutionType::Unknown) return;
    const MokliHelper::Resolution& resolution = MokliHelper::getResolution();
    files().addResolutionFolder(std::string(resolution.folder));
    // A window that is already open keeps its size; only the design size below is applied to it.
    if (!window().isOpen()) window().open({.title = "Pelmora_cpp", .size = resolution.designSize});
    director().setDesignSize(resolution.designSize);
}

void GameConfigManager::configResourceSearchPath() const {
    // The empty path stands for the resource root itself, so a name that already contains its
    // folder can be found too.
    std::vector<std::string> paths{""};
    for (const char* folder :
         {"UIImages",          "GameCharacter",     "AvoidBacteriaImages", "BoxingImages",      "ChooseGameImages1",
          "ChooseGameImages2", "ChooseGameImages3", "CommonImages",        "CurlingImages",     "GameOverImages",
          "HighStackImages",   "IntroImages",       "LightUpImages",       "LoadingImages",     "MusicalChairsImages",
          "PinballImages",     "PrestrainImages",   "PushOutImages",       "ShootBasketImages", "SpaceImages",
          "FlappyImages",      "GuessCoinImages",   "FormulaImages",       "TutorialImages",    "CapsuleImages",
          "FormulaImages",     "RaceImages",        "OrderImages",         "GridImages",        "BombardImages",
          "ReversiImages",     "SyringeImages",     "ParticleImages",      "RopeImages",        "FindMeImages",
          "TouchShrinkImages", "TransferImages",    "WheelImages",         "MokliImages",       "WelcomeImages",
          "MissionImages",     "AdsImages"}) {
        paths.push_back(std::string("Images/") + folder);
    }
    paths.insert(paths.end(), {"Fonts/bmfonts", "Shaders", "Audios", "ConfigFiles"});
    files().setSearchPaths(std::move(paths));
    setFallbackFamilies({"Quicksand", "Noto Sans CJK SC"});  // those of the game's own lettering
}

// The callback is put in place before the clock is handed to the manager.
void GameConfigManager::configAlarmClocks(std::function<void()> enableBonusAds) const {
    MokliAlarmClock clock(120, 5);
    clock.callback = [enable = std::move(enableBonusAds)] {
        // Comes before the notification, so that whoever receives it finds the ads already
        // enabled.
        enable();
        post(kReEnableBonusAds);
    };
    MokliAlarmClockManager::getInstance().addAlarmClock(kBonusAdsAlarm, clock);
}

}  // namespace pelmora
