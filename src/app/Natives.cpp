/*
 * Passes the host's requests on to the notifications, to MissionLayer and to GameData, without
 * keeping any state itself.
 */
#include "app/Natives.h"

#include "Tools/GameData.h"
#include "engine/core/Notifications.h"
#include "menus/settings/MissionLayer.h"

namespace pelmora {

void postNotification(std::string_view name) {
    post(name);
}

void nativeSwitchLanguage() {
    MissionLayer::switchLanguage();
}

void nativeObtainRewardAdsBonus() {
    GameData::getInstance().addUserBonus(500);
}

}  // namespace pelmora
