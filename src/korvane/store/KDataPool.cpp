#include "korvane/store/KDataPool.h"

#include "engine/assets/JsonField.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

// The file's outer layer has a member for every level ever played, so it does not go through
// `JsonUtil`, which limits the width of an object.
namespace Korvane {
namespace {

using Entries = std::map<std::string, std::string>;

constexpr const char* kDataFile = "Sdk/Data";

constexpr const char* kTag = "[KDataPool] ";

/// A member that is not a text is left out on its own, so that one bad value costs no others.
Entries ReadEntries(const std::filesystem::path& path) {
    Entries entries;
    const Text text = Engine::Files::Read(path);
    if (!text) return entries;
    const auto document = Engine::JsonField::Parse(*text, path);
    if (!document.Raw().is_object()) throw KSdkException(path.string() + " holds no object");
    for (const auto& [key, value] : document.Raw().items()) {
        if (value.is_string())
            entries[key] = value.get<std::string>();
        else if (!value.is_null())
            Engine::Log::Error(kTag + path.string() + ": the value of " + key +
                               " is not a text; it is dropped");
    }
    return entries;
}

/// A file that cannot be read is kept aside, where the next save cannot overwrite it.
Entries Load(const KFile& file) {
    Entries entries;
    const std::filesystem::path path = file.GetFilePath();
    try {
        entries = ReadEntries(path);
    } catch (const std::exception& error) {
        std::string kept = "it could not be kept aside";
        Attempt([&] { kept = "it is kept as " + Engine::Files::KeepAsDamaged(path).string(); });
        Engine::Log::Error(kTag + std::string(error.what()) + "; the store starts empty, and " + kept);
    }
    return entries;
}

} // namespace

KDataPool::KDataPool() : file(kDataFile), cache(Load(file)) {}

void KDataPool::SaveData() {
    std::scoped_lock lock(fileMutex);
    file.Save(
        nlohmann::json(cache.Snapshot()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace Korvane
