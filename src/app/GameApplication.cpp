/*
 * Starts the game and saves its state when it goes to the background. launch sets up the services
 * first, then reads the saved data, and only then builds the first layer, so that the layer finds
 * both ready. enterBackground and enterForeground are a pair around the director's animation.
 */
#include "app/GameApplication.h"

#include "Tools/BuildSettings.h"
#include "Tools/Facades.h"
#include "Tools/GameConfigManager.h"
#include "Tools/GameData.h"
#include "app/SceneTable.h"
#include "engine/scene/Director.h"
#include "games/common/Effects.h"
#include "menus/ChooseGameLayer.h"
#include "menus/WelcomeLayer.h"
#include "menus/settings/MissionLayer.h"
#include "shell/GameBaseLayer.h"

namespace pelmora {

bool GameApplication::launch() {
    MobManager::getInstance().startWithAppkey(buildSettings().analyticsKey, 1, "");
    MobManager::getInstance().updateOnlineConfig();

    const GameConfigManager& config = GameConfigManager::getInstance();
    config.configMultiResolution();
    config.configResourceSearchPath();
    config.configAlarmClocks([] { MissionLayer::setEnableBonusAds(true); });

    GameData& data = GameData::getInstance();
    GameData::readUserConfiguation();
    GameData::readMissionProgressFromFile();
    data.setLS(SceneType::Intro);

    AnimationHelper::getInstance().setSceneTable(sceneTable());
    // Passed as a function, so the menu is built only when GameBaseLayer calls for it.
    GameBaseLayer::setMenuFactory([] { return make<ChooseGameLayer>(); });
    preloadFlourishes();
    backgroundWidth();  // measured now, so that no frame of play has to read that picture

    const auto welcome = make<WelcomeLayer>();
    AnimationHelper::getInstance().changeScene(welcome, 0);
    welcome->enterGame();
    return true;
}

void GameApplication::enterBackground() {
    director().stopAnimation();
    GameData::writeUserConfiguation();
    for (const BallType side : kSides) GameData::getInstance().writeScore(side);
}

void GameApplication::enterForeground() {
    // Nothing is read back here, since saving left the data in memory.
    director().startAnimation();
}

}  // namespace pelmora
