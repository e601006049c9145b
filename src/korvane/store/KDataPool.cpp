#include "korvane/store/KDataPool.h"

#include "engine/assets/JsonField.h"
#include "engine/storage/Files.h"

// The file's outer layer has a member for every level ever played, so it does not go through
// `JsonUtil`, which limits the width of an object.
namespace Korvane {
namespace {

using Entries = std::map<std::string, std::string>;

constexpr const char* kDataFile = "Sdk/Data";

Entries ReadEntries(const std::filesystem::path& path) {
    Entries entries;
    const Text text = Engine::Files::Read(path);
    if (!text) return entries;
    const auto document = Engine::JsonField::Parse(*text, path);
    JsonUtil::Expect(document.Raw().is_object(), "an object");
    for (const auto& [key, value] : document.Raw().items())
        if (!value.is_null()) entries[key] = value.get<std::string>();
    return entries;
}

Entries Load(const KFile& file) {
    Entries entries;
    if (Attempt([&] { entries = ReadEntries(file.GetFilePath()); }))
        Attempt([&] { Engine::Files::KeepAsDamaged(file.GetFilePath()); });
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
