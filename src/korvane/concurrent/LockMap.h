#pragma once

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace Korvane {

/// A lock for each key, re-entrant for its owner, and one lock over all keys. An entry exists only
/// while its key is held.
template <class T>
class LockMap {
public:
    /// Takes `key` unless that would mean waiting.
    bool TryLock(const T& key) {
        std::scoped_lock lock(mutex);
        return TryTake(key);
    }

    void Lock(const T& key) {
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return TryTake(key); });
    }

    /// Releases one level.
    void Unlock(const T& key) {
        std::scoped_lock lock(mutex);
        const auto entry = held.find(key);
        if (--entry->second.depth > 0) return;
        held.erase(entry);
        released.notify_all();
    }

    /// Keeps newcomers out and waits until no key is held. The caller must hold none.
    void LockAll() {
        std::unique_lock lock(mutex);
        ++lockAll;
        released.wait(lock, [this] { return held.empty(); });
    }

    void UnlockAll() {
        std::scoped_lock lock(mutex);
        --lockAll;
        released.notify_all();
    }

private:
    struct Holder {
        std::thread::id thread;
        int depth = 0;
    };

    bool TryTake(const T& key) {
        const std::thread::id self = std::this_thread::get_id();
        const auto isMine = [self](const auto& entry) { return entry.second.thread == self; };
        // `LockAll` is waiting for the holders, so they must be let through to finish.
        if (lockAll > 0 && std::ranges::none_of(held, isMine)) return false;
        const auto entry = held.try_emplace(key, Holder{self}).first;
        if (!isMine(*entry)) return false;
        ++entry->second.depth;
        return true;
    }

    std::mutex mutex;
    std::condition_variable released;
    std::map<T, Holder> held;
    int lockAll = 0;
};

/// Holds one key for its lifetime.
template <class T>
class LockKey {
public:
    LockKey(LockMap<T>& lockMap, const T& key) : lockMap(lockMap), key(key) { lockMap.Lock(key); }
    ~LockKey() { lockMap.Unlock(key); }
    LockKey(const LockKey&) = delete;
    LockKey& operator=(const LockKey&) = delete;

private:
    LockMap<T>& lockMap;
    T key;
};

/// Holds the whole map for its lifetime.
template <class T>
class LockAllKey {
public:
    explicit LockAllKey(LockMap<T>& lockMap) : lockMap(lockMap) { lockMap.LockAll(); }
    ~LockAllKey() { lockMap.UnlockAll(); }
    LockAllKey(const LockAllKey&) = delete;
    LockAllKey& operator=(const LockAllKey&) = delete;

private:
    LockMap<T>& lockMap;
};

} // namespace Korvane
