/*
 * Gives each of the three services a single instance, built when first asked for and shared by its
 * callers.
 */
#include "Tools/Facades.h"

namespace pelmora {

MobManager& MobManager::getInstance() {
    static MobManager instance;
    return instance;
}

PushNotificationManager& PushNotificationManager::getInstance() {
    static PushNotificationManager instance;
    return instance;
}

AdsManager& AdsManager::getInstance() {
    static AdsManager instance;
    return instance;
}

}  // namespace pelmora
