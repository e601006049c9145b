/*
 * Makes a folder under the system's temporary path and deletes it with its content.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <system_error>

namespace Testing {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "parkora-test-XXXXXX";
    // mkdtemp replaces the Xs in the string itself.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Testing
