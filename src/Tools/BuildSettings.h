#pragma once

#include <string>

namespace pelmora {

/// What differs from one release to another. The values come from the build's PELMORA_* settings.
struct BuildSettings {
    std::string analyticsKey;
    std::string adServer;  ///< such as "http://ads.example"; when it is empty no request is made
    std::string promotionUrl;
};

BuildSettings& buildSettings();

}  // namespace pelmora
