#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Subscription.h"

/// The notification centre: layers that do not know each other talk through it by name.
namespace engine {

using Observer = Subscription<>;

Observer observe(std::string_view name, std::function<void()> handler);

/// Calls the name's observers, oldest first, before it returns. Those added meanwhile hear only later posts.
void post(std::string_view name);

}  // namespace engine
