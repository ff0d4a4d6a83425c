/*
 * Looks up packaged resources by name, and reads and writes files in the writable folder. Lookups
 * are remembered, so changing the search paths or resolution folders empties that memory. Saving
 * goes through a draft that is renamed over the target only once it is whole and synced. open()
 * resets all other settings, so it has to come before them.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Fails if the path exists already, which is why save() removes an old draft first.
bool writeAndSync(const fs::path& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) return false;
    while (!bytes.empty()) {
        // A write may take only some of the bytes, so the rest goes round again, as does a call
        // interrupted by a signal. Any other error leaves bytes over, which makes the result
        // false.
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    const bool whole = bytes.empty() && ::fsync(file) == 0;
    // Closing comes first in the test so that it happens even after a failed write.
    return ::close(file) == 0 && whole;
}

}  // namespace

Files& files() {
    return service<Files>();
}

std::optional<std::string> readFile(const std::string& path, size_t limit) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // The size is checked before any memory is taken for it.
    if (error || size > limit) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since then fails here, while an empty one gives an empty string and
    // not nullopt.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

// The check comes before anything is changed, so a throw leaves the object as it was.
void Files::open(std::string resourceFolder, std::string writableFolder) {
    std::error_code error;
    if (!fs::is_directory(resourceFolder, error) || fs::is_empty(resourceFolder, error)) {
        throw std::runtime_error(fmt::format("the resource folder {} is missing or empty", resourceFolder));
    }
    *this = {};
    resourceFolder_ = std::move(resourceFolder);
    writableFolder_ = std::move(writableFolder);
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
    found_.clear();
}

void Files::addResolutionFolder(std::string folder) {
    resolutionFolders_.push_back(std::move(folder));
    found_.clear();
}

// Misses are remembered as well, so a file that turns up later stays unfound until the paths
// change. The reference points into the map and holds until the memory is emptied.
const std::string& Files::find(std::string_view name) {
    const auto [entry, isNew] = found_.try_emplace(std::string(name));
    std::string& result = entry->second;
    const auto tryIn = [&](const fs::path& folder) {
        std::error_code error;
        if (result.empty() && fs::is_regular_file(folder / name, error)) result = folder / name;
    };
    // The first match wins. With search path "ui" and resolution folder "hd", the order is
    // ui/hd/name, ui/name, then the next search path.
    for (size_t i = 0; isNew && result.empty() && i < searchPaths_.size(); ++i) {
        const fs::path folder = fs::path(resourceFolder_) / searchPaths_[i];
        for (const std::string& resolution : resolutionFolders_) tryIn(folder / resolution);
        tryIn(folder);
    }
    return result;
}

std::optional<std::string> Files::read(std::string_view name) {
    record(Happening::FileRead, name);
    auto bytes = readFile(find(name));
    if (!bytes) reportMissing(name);
    return bytes;
}

std::optional<std::string> Files::readSaved(std::string_view name, size_t limit) const {
    const fs::path path = fs::path(writableFolder_) / name;
    auto bytes = readFile(path, limit);
    // A file that is simply not there is no error, and goes unlogged.
    if (std::error_code error; !bytes && fs::exists(path, error)) logLine("cannot read {}", path.string());
    return bytes;
}

bool Files::save(std::string_view name, std::string_view bytes) {
    const fs::path target = fs::path(writableFolder_) / name;
    // The draft shares the target's folder, and so its file system, which lets the rename replace
    // the old file in one step.
    const fs::path draft = fs::path(target) += ".new";
    std::error_code ignored;
    fs::create_directories(writableFolder_, ignored);
    fs::remove(draft, ignored);  // left by a kill
    if (writeAndSync(draft, bytes) && std::rename(draft.c_str(), target.c_str()) == 0) return true;
    // Taken before logging and removing can change errno.
    const std::string reason = std::strerror(errno);
    if (!std::exchange(saveFailed_, true)) logLine("cannot save {}: {}", target.string(), reason);
    fs::remove(draft, ignored);
    return false;
}

// A relative XDG_DATA_HOME is passed over. Without HOME as well, the folder lies under the working
// directory.
std::string Files::userDataFolder(std::string_view name) {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return fs::path(data) / name;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / name;
}

}  // namespace engine
