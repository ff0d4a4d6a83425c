#include "engine/storage/UserDefaults.h"

#include "engine/core/Service.h"
#include "engine/storage/PropertyList.h"

namespace engine {

UserDefaults& userDefaults() {
    return service<UserDefaults>();
}

void UserDefaults::load() {
    values_ = readSavedList(kFile).asDictionary();
    // Settings are plain values. Anything nested is damage, and would grow with its indentation at every save.
    std::erase_if(values_, [](const auto& entry) {
        return entry.second.template is<Value::Array>() || entry.second.template is<Value::Dictionary>();
    });
    changed_ = false;
}

Value UserDefaults::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? Value() : found->second;
}

void UserDefaults::set(std::string_view key, Value value) {
    if (get(key) == value) return;
    values_[std::string(key)] = std::move(value);
    changed_ = true;
}

void UserDefaults::flush() {
    if (changed_) changed_ = !saveList(kFile, values_);
}

}  // namespace engine
