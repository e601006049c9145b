#pragma once

#include "korvane/concurrent/LockMap.h"

#include <optional>

namespace Korvane {

/// A map for any thread. Changes to one key exclude each other, the functions that they call
/// included; look-ups never wait for those. Such a function may use the map again, but not `Clear`
/// it. When it throws, nothing is stored.
template <class T, class V, class Compare = std::less<T>>
class KConcurrentDict {
public:
    using Maybe = std::optional<V>;
    using Map = std::map<T, V, Compare>;

    KConcurrentDict() = default;
    /// `entries` brings its comparer along. The locks always compare keys with `<`.
    explicit KConcurrentDict(Map entries) : entries(std::move(entries)) {}

    Maybe TryGet(const T& key) const {
        std::scoped_lock lock(mutex);
        const auto found = entries.find(key);
        return found == entries.end() ? Maybe() : found->second;
    }

    /// Throws `std::out_of_range` for an absent key.
    V At(const T& key) const {
        std::scoped_lock lock(mutex);
        return entries.at(key);
    }

    V GetOrDefault(const T& key, V orDefault) const { return TryGet(key).value_or(std::move(orDefault)); }
    bool ContainsKey(const T& key) const { return TryGet(key).has_value(); }

    Map Snapshot() const {
        std::scoped_lock lock(mutex);
        return entries;
    }

    /// Keeps other threads from changing `key` while the answer lives.
    [[nodiscard]] LockKey<T> Lock(const T& key) { return {lockMap, key}; }

    /// Stores and answers `function(Maybe old)`; an empty result removes the key.
    template <class Function>
    Maybe Compute(const T& key, Function function) {
        const auto held = Lock(key);
        Maybe result = function(TryGet(key));
        Exchange(key, result);
        return result;
    }

    /// Whether the key was present, and its new value. A function without a result only looks.
    template <class Function>
    std::pair<bool, Maybe> ComputeIfPresent(const T& key, Function ifPresent) {
        const auto held = Lock(key);
        Maybe value = TryGet(key);
        if (!value) return {false, std::nullopt};
        if constexpr (std::is_void_v<decltype(ifPresent(*value))>) {
            ifPresent(*value);
        } else {
            value = ifPresent(*value);
            Exchange(key, value);
        }
        return {true, std::move(value)};
    }

    /// Whether the key was absent, and its value. An empty result, or none, stores nothing.
    template <class Function>
    std::pair<bool, Maybe> ComputeIfAbsent(const T& key, Function ifAbsent) {
        const auto held = Lock(key);
        Maybe value = TryGet(key);
        if (value) return {false, std::move(value)};
        if constexpr (std::is_void_v<decltype(ifAbsent())>) {
            ifAbsent();
        } else {
            value = ifAbsent();
            if (value) Exchange(key, value);
        }
        return {true, std::move(value)};
    }

    V GetOrSet(const T& key, V orSet) {
        if (Maybe value = TryGet(key)) return *value;
        return *ComputeIfAbsent(key, [&] { return orSet; }).second;
    }

    /// Changes only a key that is present.
    bool Replace(const T& key, V value) {
        return ContainsKey(key) && ComputeIfPresent(key, [&](const V&) { return value; }).first;
    }

    /// Adds or overwrites.
    void Add(const T& key, V value) {
        const auto held = Lock(key);
        Exchange(key, std::move(value));
    }

    /// Gives the value that was removed.
    Maybe Remove(const T& key) {
        const auto held = Lock(key);
        return Exchange(key, std::nullopt);
    }

    bool Contains(const T& key, const V& value) {
        const auto held = Lock(key);
        return TryGet(key) == value;
    }

    /// Waits for the changes that are under way.
    void Clear() {
        const LockAllKey<T> held(lockMap);
        std::scoped_lock lock(mutex);
        entries.clear();
    }

private:
    Maybe Exchange(const T& key, Maybe value) {
        std::scoped_lock lock(mutex);
        auto old = entries.extract(key);
        if (value) entries.emplace(key, std::move(*value));
        return old ? std::move(old.mapped()) : Maybe();
    }

    LockMap<T> lockMap;
    /// Held only for a single access, never while a caller's function runs.
    mutable std::mutex mutex;
    Map entries;
};

/// The same, except that `ComputeIfAbsent` does not give the value of a key that is present.
template <class T, class V, class Compare = std::less<T>>
class KConcurrentDictionary : public KConcurrentDict<T, V, Compare> {
public:
    using KConcurrentDict<T, V, Compare>::KConcurrentDict;

    template <class Function>
    std::pair<bool, std::optional<V>> ComputeIfAbsent(const T& key, Function ifAbsent) {
        auto result = KConcurrentDict<T, V, Compare>::ComputeIfAbsent(key, std::move(ifAbsent));
        if (!result.first) result.second.reset();
        return result;
    }
};

} // namespace Korvane
