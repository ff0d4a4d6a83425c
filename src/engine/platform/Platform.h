#pragma once

#include <functional>
#include <string>

#include "engine/platform/Java.h"

namespace engine {

enum class Language { Other, Chinese, Japanese };
enum class Target { Other, Android, IPhone, IPad };

/// What the machine and the host supply. Whoever starts the Runtime may put in their own.
struct Platform {
    /// The game is laid out as on a phone, wherever it runs.
    Target target = Target::Android;
    Language language = localeLanguage();
    JavaHost* java = nullptr;
    std::function<void(const std::string& url)> openInBrowser = startBrowser;

    static Language localeLanguage();
    /// Runs the desktop's opener with the address as its one argument: no shell sees it, and nobody waits for it.
    static void startBrowser(const std::string& url);
};

Platform& platform();

}  // namespace engine
