#pragma once

#include "engine/storage/Value.h"

namespace engine {

/// A property list among the resources. Null when it is missing or malformed.
Value readPackagedList(std::string_view name);

/// A property list of the writable folder, which may hold anything. Null when it is absent or cannot be read.
Value readSavedList(std::string_view name);
bool saveList(std::string_view name, const Value& list);

}  // namespace engine
