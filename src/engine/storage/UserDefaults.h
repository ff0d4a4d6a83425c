#pragma once

#include "engine/storage/Value.h"

namespace engine {

/// Small settings that outlive the process, in one property list of the writable folder.
class UserDefaults {
public:
    static constexpr std::string_view kFile = "user_defaults.plist";

    void load();

    /// Null when it was never set: `get("red-score").asInt()`.
    Value get(std::string_view key) const;
    void set(std::string_view key, Value value);
    /// Saves, unless nothing has changed.
    void flush();

private:
    Value::Dictionary values_;
    bool changed_ = false;
};

UserDefaults& userDefaults();

}  // namespace engine
