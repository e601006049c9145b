#pragma once

#include "korvane/store/JsonUtil.h"

#include <filesystem>

namespace Korvane {

/// A text file in the folder "data" of the app's data folder. Loads and writes swallow their
/// failures. Any thread.
class KFile {
public:
    /// ".txt" is added to a name that lacks it.
    explicit KFile(std::string fileName) : fileName(std::move(fileName)) {}

    /// Caches the app's data folder, which first use does too.
    static void OnStart() { PersistentDataPath(); }
    static const std::filesystem::path& PersistentDataPath();

    /// Also makes the file's folder.
    std::filesystem::path GetFilePath() const;

    /// Replaces the file atomically.
    void Save(const std::string& data) const;
    void Append(const std::string& data) const;
    Text Load() const;
    /// A missing file is no error; any other failure throws.
    void Delete() const { std::filesystem::remove(GetFilePath()); }

    /// The same for a value as JSON. What cannot be loaded gives `T`'s default.
    template <class T>
    void SaveJson(const T& data) const {
        Save(JsonUtil::ToJson(data));
    }
    template <class T>
    void AppendJson(const T& data) const {
        Append(JsonUtil::ToJson(data));
    }
    template <class T>
    T LoadJson() const {
        T value{};
        Attempt([&] { value = JsonUtil::FromJson<T>(Load().value()); });
        return value;
    }

private:
    std::string fileName;
};

} // namespace Korvane
