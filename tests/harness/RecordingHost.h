#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/platform/Java.h"

namespace pelmora {

/// Stands in for the Java activity: it notes each call, and shows nothing.
class RecordingHost final : public engine::JavaHost {
public:
    bool hasStaticMethod(const engine::JavaMethod& method) override { return hasMethod(method); }
    bool hasMethod(const engine::JavaMethod& method) override { return !lacking.contains(method.name); }
    engine::JavaValue call(const engine::JavaMethod& accessor, const engine::JavaMethod& method,
                           std::span<const engine::JavaValue> arguments) override;

    std::function<void(std::string_view method)> onCall;
    bool playsAds = false;
    std::set<std::string> lacking;
    std::map<std::string, engine::JavaValue> answers;  ///< by method, in place of the usual ones
    std::vector<engine::JavaValue> lastArguments;
};

}  // namespace pelmora
