/*
 * Keeps named text files in one folder under the app's data folder, whose path is looked up once
 * per run. Saving, appending and loading all go through GetFilePath, so the folder exists before a
 * file is opened.
 */
#include "korvane/store/KFile.h"

#include "engine/host/Application.h"
#include "engine/storage/Files.h"

#include <fstream>

namespace Korvane {
namespace {

struct Folder {
    const std::filesystem::path path = Engine::Application::DataFolder();
};

} // namespace

const std::filesystem::path& KFile::PersistentDataPath() {
    return PerRun<Folder>().path;
}

std::filesystem::path KFile::GetFilePath() const {
    // Names "log" and "log.txt" mean the same file, while "log.json" becomes "log.json.txt".
    const auto path =
        PersistentDataPath() / "data" / (fileName.ends_with(".txt") ? fileName : fileName + ".txt");
    std::filesystem::create_directories(path.parent_path());
    return path;
}

void KFile::Save(const std::string& data) const {
    Attempt([&] { Engine::Files::WriteAtomically(GetFilePath(), data); });
}

void KFile::Append(const std::string& data) const {
    Attempt([&] { std::ofstream(GetFilePath(), std::ios::app | std::ios::binary) << data; });
}

// Null when reading fails, so an empty file can be told from a missing one.
Text KFile::Load() const {
    Text text;
    Attempt([&] { text = Engine::Files::Read(GetFilePath()); });
    return text;
}

} // namespace Korvane
