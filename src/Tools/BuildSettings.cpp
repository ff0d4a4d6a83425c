/*
 * Keeps one changeable settings object, filled from the build's constants at first use.
 */
#include "Tools/BuildSettings.h"

namespace pelmora {

BuildSettings& buildSettings() {
    static BuildSettings settings{ANALYTICS_KEY, AD_SERVER, PROMOTION_URL};
    return settings;
}

}  // namespace pelmora
