#pragma once

#include <functional>

namespace pelmora {

/// Sets the engine up for this game, once, before anything is read or shown.
class GameConfigManager {
public:
    static constexpr const char* kBonusAdsAlarm = "ReEnableBonusAdsAlarm";
    static constexpr const char* kReEnableBonusAds = "RE_ENABLE_BONUS_ADS_NOTIFICATION";

    static GameConfigManager& getInstance();

    void configMultiResolution() const;
    void configResourceSearchPath() const;
    /// Registers the alarm, stopped. When it rings it calls `enableBonusAds` and then posts kReEnableBonusAds.
    void configAlarmClocks(std::function<void()> enableBonusAds) const;
};

}  // namespace pelmora
