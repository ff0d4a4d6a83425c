#pragma once

#include <string>

#include "Tools/JavaHelper.h"

/// Services that a phone's libraries provide, and that have little or nothing to do on this platform.
namespace pelmora {

/// Analytics and online configuration.
class MobManager {
public:
    static MobManager& getInstance();

    void startWithAppkey(const std::string& /*appKey*/, int /*policy*/, const std::string& /*channel*/) const {}
    void updateOnlineConfig() const {}
};

class PushNotificationManager {
public:
    static PushNotificationManager& getInstance();

    void showEnablePushTip() const {}
};

/// The host chooses the vendor, whichever is asked for.
enum class SdkAdsVendor { Video = 3 };

class AdsManager {
public:
    static AdsManager& getInstance();

    void showInterstitial(SdkAdsVendor /*vendor*/) const { tellHost("showInsertAd"); }
};

}  // namespace pelmora
