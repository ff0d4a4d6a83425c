#pragma once

#include <string_view>

/// What the host may call, on the main thread. The JNI exports are thin fronts on these.
namespace pelmora {

void postNotification(std::string_view name);
/// The players said OK in the language dialog.
void nativeSwitchLanguage();
/// The players watched a rewarded video.
void nativeObtainRewardAdsBonus();

}  // namespace pelmora
