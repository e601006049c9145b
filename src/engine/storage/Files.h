#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, safely. Any thread; a failure throws `std::system_error` naming the file.
namespace Engine::Files {

/// The file's bytes, or nothing when it does not exist.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Writes aside, syncs and renames, so that the file is at all times wholly old or wholly new.
/// Makes the folder if it is missing.
void WriteAtomically(const std::filesystem::path& file, std::string_view content);

/// Renames an unreadable file to "<name>.damaged" (numbered, if that is taken) and returns that path.
std::filesystem::path KeepAsDamaged(const std::filesystem::path& file);

} // namespace Engine::Files
