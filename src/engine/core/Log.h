#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace engine {

void logText(std::string_view line);

/// Writes one line to standard error.
template <class... Arguments>
void logLine(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    logText(fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// What the engine does that cannot be seen in the scene.
enum class Happening { Effect, Music, Notification, Missing, FileRead, Logged };

/// Lets a tool follow those happenings, each with the name or text that it concerns.
using Journal = std::function<void(Happening, std::string_view)>;
void setJournal(Journal journal);
void record(Happening happening, std::string_view subject);

/// Logs a file, frame or glyph that was asked for and not found.
void reportMissing(std::string_view name);

}  // namespace engine
