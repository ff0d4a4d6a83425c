/*
 * Answers calls by method name: a test's own answers come before the built-in ones, and other
 * methods get an empty value.
 */
#include "harness/RecordingHost.h"

namespace pelmora {

engine::JavaValue RecordingHost::call(const engine::JavaMethod& /*accessor*/, const engine::JavaMethod& method,
                                      std::span<const engine::JavaValue> arguments) {
    const std::string_view name = method.name;
    // Stored before onCall runs, so that the callback can look at them.
    lastArguments.assign(arguments.begin(), arguments.end());
    if (onCall) onCall(name);
    if (answers.contains(method.name)) return answers.at(method.name);
    if (name == "isPlayAds_CPP") return playsAds;
    if (name == "getVersionName") return std::string("1.0.0");
    return {};
}

}  // namespace pelmora
