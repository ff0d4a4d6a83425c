#pragma once

#include "Tools/BuildSettings.h"
#include "engine/net/Http.h"

namespace pelmora {

/// The settings of the two promotion pages, which the advertising server may change for the life of the process.
/// Its document comes over plain HTTP, so nothing in it is trusted.
class AdsConfig {
public:
    static inline std::string s_p0_START = "2";
    static inline std::string s_p0_FRE = "2";
    static inline std::string s_p0_URL = buildSettings().promotionUrl;
    static inline std::string s_p0_MaxShowNumber = "2";
    static inline std::string s_p1_START = "2";
    static inline std::string s_p1_FRE = "2";
    static inline std::string s_p1_URL = buildSettings().promotionUrl;
    static inline std::string s_p1_MaxShowNumber = "2";

    /// Does nothing in a build without a server. Nothing waits for the answer, or is kept alive for it.
    static void downloadConfigFile();

private:
    static void onConfigLoaded(const engine::HttpResponse& response);
};

}  // namespace pelmora
