/*
 * Makes a uniquely named folder among the system's temporary files and removes it with its
 * contents on destruction.
 */
#include "harness/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

namespace pelmora {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pelmora-XXXXXX";
    // mkdtemp fills in the six X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // An exception must not leave a destructor, so a failed removal passes silently.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::write(std::string_view name, std::string_view bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
}

}  // namespace pelmora
