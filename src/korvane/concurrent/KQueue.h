#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Korvane {

/// A first-in, first-out queue for any thread. Every operation is atomic.
template <class T>
class KQueue {
public:
    void Enqueue(T item) {
        std::scoped_lock lock(mutex);
        items.push_back(std::move(item));
    }

    void EnqueueAll(const std::vector<T>& more) {
        std::scoped_lock lock(mutex);
        items.insert(items.end(), more.begin(), more.end());
    }

    std::optional<T> TryDequeue() {
        return TryDequeueIf([](const T&) { return true; });
    }

    /// Takes the oldest item only if `wanted` says so.
    template <class Predicate>
    std::optional<T> TryDequeueIf(Predicate wanted) {
        std::scoped_lock lock(mutex);
        if (items.empty() || !wanted(items.front())) return std::nullopt;
        std::optional<T> item = std::move(items.front());
        items.pop_front();
        return item;
    }

    std::optional<T> TryPeek() const {
        std::scoped_lock lock(mutex);
        return items.empty() ? std::optional<T>() : items.front();
    }

    /// Removes the oldest item that equals `item`.
    void Remove(const T& item) {
        std::scoped_lock lock(mutex);
        if (const auto found = std::ranges::find(items, item); found != items.end()) items.erase(found);
    }

    /// Empties the queue and gives what it held, oldest first.
    std::vector<T> Clear() {
        std::scoped_lock lock(mutex);
        const std::deque<T> taken = std::exchange(items, {});
        return {taken.begin(), taken.end()};
    }

    std::vector<T> Snapshot() const {
        std::scoped_lock lock(mutex);
        return {items.begin(), items.end()};
    }

    std::size_t Count() const {
        std::scoped_lock lock(mutex);
        return items.size();
    }

protected:
    mutable std::mutex mutex;
    std::deque<T> items;
};

/// `Enqueue` first drops the oldest item when more than `maxSize` are held, so it fills the queue
/// to `maxSize` + 1. `EnqueueAll` drops nothing.
template <class T>
class KLimitQueue : public KQueue<T> {
public:
    explicit KLimitQueue(std::size_t maxSize) : maxSize(maxSize) {}

    void Enqueue(T item) {
        std::scoped_lock lock(this->mutex);
        if (this->items.size() > maxSize) this->items.pop_front();
        this->items.push_back(std::move(item));
    }

private:
    const std::size_t maxSize;
};

} // namespace Korvane
