#pragma once

#include <filesystem>

namespace Engine {

/// Claims a folder for this process, for as long as it lives; a process that dies lets go.
/// Makes the folder if it is missing. Throws `std::runtime_error` when that fails or another holds it.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

} // namespace Engine
