#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds resources by their bare names, and keeps saved files whole.
class Files {
public:
    /// Throws, naming the folder, when the resources are missing.
    void open(std::string resourceFolder, std::string writableFolder);

    /// Each search path is tried in turn: within each resolution folder, and then by itself.
    void setSearchPaths(std::vector<std::string> paths);
    void addResolutionFolder(std::string folder);

    /// A resource's full path, or "" when there is none.
    const std::string& find(std::string_view name);
    /// A resource's bytes. A missing one is reported.
    std::optional<std::string> read(std::string_view name);

    /// A file of the writable folder. One that is there but unreadable, or over the limit, is logged and absent.
    std::optional<std::string> readSaved(std::string_view name, size_t limit) const;
    /// Writes beside the target, syncs and renames, so that a kill at any moment leaves the old file or the new.
    /// Only the first failure is logged.
    bool save(std::string_view name, std::string_view bytes);

    /// $XDG_DATA_HOME/name.
    static std::string userDataFolder(std::string_view name);

private:
    std::string resourceFolder_;
    std::string writableFolder_;
    std::vector<std::string> searchPaths_{""};
    std::vector<std::string> resolutionFolders_;
    std::map<std::string, std::string, std::less<>> found_;
    bool saveFailed_ = false;
};

Files& files();

/// The bytes of a regular file of at most `limit` bytes. Safe on any thread.
std::optional<std::string> readFile(const std::string& path, size_t limit = SIZE_MAX);

}  // namespace engine
