/*
 * Reserves a folder by holding a non-blocking exclusive lock on the directory itself, so there is
 * no lock file to clean up.
 */
#include "engine/host/FolderLock.h"

#include "engine/host/Application.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    // A failure is only remembered here: opening the folder decides, and the remembered error then
    // names the earlier cause.
    std::filesystem::create_directories(folder, error);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "Cannot use the data folder " + folder.string());

    // A file system that knows no locks is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for an object whose constructor throws.
        close(descriptor);
        throw std::runtime_error(fmt::format("Another copy of {} is already running on {}",
                                             Application::kProductName, folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

} // namespace Engine
