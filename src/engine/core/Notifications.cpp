/*
 * Keeps one list of named entries that observe adds to and post reads. Ending a subscription only
 * marks its entry dead; the next observe sweeps it out.
 */
#include "engine/core/Notifications.h"

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace engine {
namespace {

struct Entry : Subscriber {
    std::string name;
    std::function<void()> handler;
};

using Entries = std::vector<std::shared_ptr<Entry>>;

}  // namespace

Observer observe(std::string_view name, std::function<void()> handler) {
    auto& entries = service<Entries>();
    std::erase_if(entries, [](const auto& entry) { return !entry->isLive(); });
    const auto& entry = entries.emplace_back(std::make_shared<Entry>());
    entry->name = name;
    entry->handler = std::move(handler);
    return Observer(entry);
}

void post(std::string_view name) {
    record(Happening::Notification, name);
    // A copy, since a handler may call observe and so change the list during the loop.
    Entries audience;
    for (const auto& entry : service<Entries>()) {
        if (entry->name == name) audience.push_back(entry);
    }
    for (const auto& entry : audience) {
        // Asked again here because an earlier handler may have ended this one.
        if (entry->isLive()) callBack(entry->handler);
    }
}

}  // namespace engine
