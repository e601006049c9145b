#pragma once

#include <atomic>
#include <mutex>

namespace Engine {

namespace Detail {
std::recursive_mutex& PerRunMutex();
void AddPerRunDeleter(void (*deleter)());
void DeletePerRunObjects();
} // namespace Detail

/// The one `T` of the current run: made on first use, from any thread, and deleted when the
/// `Runtime` ends, newest first. All mutable static state lives in one of these, so that a test
/// can start the game afresh within one process.
template <class T>
T& PerRun() {
    static std::atomic<T*> instance;
    if (T* existing = instance.load(std::memory_order_acquire)) return *existing;

    std::scoped_lock lock(Detail::PerRunMutex());
    if (!instance) {
        instance = new T();
        Detail::AddPerRunDeleter([] {
            delete instance.load();
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace Engine
