/*
 * Writes log lines to standard error and passes happenings to the one journal, if one is set.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Service.h"

namespace engine {

void logText(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    record(Happening::Logged, line);
}

void setJournal(Journal journal) {
    service<Journal>() = std::move(journal);
}

void record(Happening happening, std::string_view subject) {
    if (const Journal& journal = service<Journal>()) journal(happening, subject);
}

void reportMissing(std::string_view name) {
    // The journal hears of this twice, as Logged through logLine and then as Missing.
    logLine("missing: {}", name);
    record(Happening::Missing, name);
}

}  // namespace engine
