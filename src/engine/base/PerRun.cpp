#include "engine/base/PerRun.h"

#include <vector>

namespace Engine::Detail {
namespace {

constinit std::vector<void (*)()> deleters;

auto TakeNewestDeleter() {
    std::scoped_lock lock(PerRunMutex());
    void (*deleter)() = nullptr;
    if (!deleters.empty()) {
        deleter = deleters.back();
        deleters.pop_back();
    }
    return deleter;
}

} // namespace

std::recursive_mutex& PerRunMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void AddPerRunDeleter(void (*deleter)()) {
    deleters.push_back(deleter);
}

void DeletePerRunObjects() {
    // A destructor may make another object, or join a thread that does.
    while (auto* deleter = TakeNewestDeleter())
        deleter();
}

} // namespace Engine::Detail
