/*
 * Fills in what a Linux desktop can supply by itself: the language from the environment's locale
 * variables, and a browser started as a child process. Both functions are static, so the struct
 * can use them as the defaults of its own fields.
 */
#include "engine/platform/Platform.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace engine {

Platform& platform() {
    return service<Platform>();
}

Language Platform::localeLanguage() {
    // The first variable that is set and not empty decides, even if it names neither language:
    // LC_ALL=en_US with LANG=ja_JP gives Other.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        if (locale.starts_with("zh")) return Language::Chinese;
        if (locale.starts_with("ja")) return Language::Japanese;
        if (!locale.empty()) break;
    }
    return Language::Other;
}

void Platform::startBrowser(const std::string& url) {
    std::string opener = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ);
        error != 0) {
        logLine("cannot start {}: {}", opener, std::strerror(error));
        return;
    }
    // Someone has to wait for the child or it stays behind as a zombie, so a detached thread does
    // the blocking.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace engine
