#pragma once

#include "korvane/base/KGameObj.h"
#include "korvane/concurrent/KConcurrentDict.h"
#include "korvane/store/KFile.h"

namespace Korvane {

/// All that the SDK remembers: the JSON text of a value for each key. It is loaded on first use
/// and written whole after every stop and at the quit. Any thread; the functions passed in run
/// under their key's lock and may use the store again. Nullable values are `std::optional`.
class KDataPool : public KSingleton<KDataPool>, public ITerminalService {
public:
    /// Sets a file that cannot be read aside, and starts empty.
    KDataPool();

    template <class T>
    void Save(const std::string& key, const T& value) {
        cache.Add(key, JsonUtil::ToJson(value));
    }

    /// These three treat a text that is not a `T` as absent.
    template <class T>
    T GetOrDefault(const std::string& key, T defaultValue) const {
        return TryRead<T>(cache.TryGet(key)).value_or(std::move(defaultValue));
    }

    template <class T>
    T GetOrSet(const std::string& key, T valueIfNotExist) {
        const auto held = cache.Lock(key);
        if (std::optional<T> stored = TryRead<T>(cache.TryGet(key))) return *stored;
        Save(key, valueIfNotExist);
        return valueIfNotExist;
    }

    /// Stores and answers `function(bool hasKey, T current)`. A null result removes the key.
    template <class T, class Function>
    T Compute(const std::string& key, Function function) {
        const auto held = cache.Lock(key);
        const std::optional<T> stored = TryRead<T>(cache.TryGet(key));
        T result = function(stored.has_value(), stored.value_or(T()));
        if (const Json json = JsonUtil::Encode(result); json.is_null())
            Delete(key);
        else
            Save(key, json);
        return result;
    }

    /// Whether the value was made now, and the value. Throws when the stored text is not a `T`.
    template <class T, class Function>
    std::pair<bool, T> ComputeIfAbsent(const std::string& key, Function make) {
        const auto [created, text] = cache.ComputeIfAbsent(key, [&] { return JsonUtil::ToJson<T>(make()); });
        return {created, JsonUtil::FromJson<T>(*text)};
    }
    void ComputeIfAbsent(const std::string& key, const Action& action) { cache.ComputeIfAbsent(key, action); }

    /// Whether the key was present, and its value before `function`, whose result, if it has one,
    /// is stored. A text that is not a `T` is removed, and so is one on which a function without
    /// a result fails.
    template <class T, class Function>
    std::pair<bool, T> ComputeIfPresent(const std::string& key, Function function) {
        const auto held = cache.Lock(key);
        if (!HasKey(key)) return {false, T()};
        const std::optional<T> stored = TryRead<T>(cache.TryGet(key));
        if (!stored) {
            Delete(key);
        } else if constexpr (std::is_void_v<decltype(function(*stored))>) {
            if (Attempt([&] { function(*stored); })) Delete(key);
        } else {
            Save<T>(key, function(*stored));
        }
        return {true, stored.value_or(T())};
    }

    /// Adds to a stored number, without overflow; an absent one becomes `ifAbsent`.
    template <std::integral T>
    T Increase(const std::string& key, T by, T ifAbsent) {
        return Compute<T>(key, [=](bool hasKey, T current) {
            T sum = 0;
            return !hasKey ? ifAbsent : __builtin_add_overflow(current, by, &sum) ? current : sum;
        });
    }

    bool HasKey(const std::string& key) const { return cache.ContainsKey(key); }
    void Delete(const std::string& key) { cache.Remove(key); }

    void SaveData();
    void OnPostStop() override { SaveData(); }

private:
    template <class T>
    static std::optional<T> TryRead(const Text& text) {
        std::optional<T> value;
        if (text) Attempt([&] { value.emplace(JsonUtil::FromJson<T>(*text)); });
        return value;
    }

    KFile file;
    std::mutex fileMutex;
    KConcurrentDict<std::string, std::string> cache;
};

} // namespace Korvane
