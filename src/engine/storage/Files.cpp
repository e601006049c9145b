/*
 * Reads and replaces whole files through POSIX calls. New content goes to a neighbour ending in
 * ".new", is synced, and takes the old file's place by a rename, so a failure before that leaves
 * the old content untouched. Descriptors close themselves, and errors leave as exceptions built
 * from `errno`.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const fs::path& file, int flags) : number(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int number;
};

[[noreturn]] void Fail(const std::string& action, const fs::path& file) {
    // Taken first, because building the message may change `errno`.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "Cannot " + action + " " + file.string());
}

void WriteAndSync(const fs::path& file, std::string_view content) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (out.number < 0) Fail("write", file);
    // `write` may take only a part: if 4 of 10 bytes go out, the view shrinks to the other 6. An
    // interrupted call (`EINTR`) is repeated.
    while (!content.empty()) {
        const ssize_t written = write(out.number, content.data(), content.size());
        if (written < 0 && errno != EINTR) Fail("write", file);
        if (written > 0) content.remove_prefix(written);
    }
    if (fsync(out.number) != 0) Fail("sync", file);
}

} // namespace

std::optional<std::string> Read(const fs::path& file) {
    const Descriptor in(file, O_RDONLY);
    if (in.number < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (in.number < 0) Fail("read", file);

    std::string content;
    std::array<char, 16384> buffer;
    // Zero means the end of the file; -1 is not zero, so errors reach the check inside.
    while (const ssize_t count = read(in.number, buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) Fail("read", file);
        if (count > 0) content.append(buffer.data(), count);
    }
    return content;
}

void WriteAtomically(const fs::path& file, std::string_view content) {
    // Made absolute because a bare file name has an empty parent path, which could be neither
    // created nor synced.
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);

    const fs::path aside = file.string() + ".new";
    try {
        WriteAndSync(aside, content);
        if (rename(aside.c_str(), file.c_str()) != 0) Fail("replace", file);
    } catch (const std::system_error&) {
        unlink(aside.c_str());
        throw;
    }

    // The rename survives a power cut only once the folder is synced too.
    const Descriptor entry(folder, O_RDONLY | O_DIRECTORY);
    if (entry.number >= 0) fsync(entry.number);
}

fs::path KeepAsDamaged(const fs::path& file) {
    fs::path kept = file.string() + ".damaged";
    // A rename would replace an existing file, so a free name is sought: ".damaged", then
    // ".damaged.2", ".damaged.3".
    for (int number = 2; fs::exists(kept); ++number)
        kept = file.string() + ".damaged." + std::to_string(number);
    fs::rename(file, kept);
    return kept;
}

} // namespace Engine::Files
