#pragma once

#include "engine/base/PerRun.h"
#include "engine/base/Signal.h"

#include <optional>
#include <stdexcept>
#include <string>

/// The publisher's SDK. See docs/publisher-sdk.md.
namespace Korvane {

using Engine::Action;
using Engine::PerRun;

/// A text that may be null on the wire.
using Text = std::optional<std::string>;

struct KSdkException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The state of a one-shot job.
enum class ExecState { NotStarted, Processing, Succeed, Failed };

namespace ExecStates {
constexpr bool CanStart(ExecState state) {
    return state == ExecState::NotStarted || state == ExecState::Failed;
}
} // namespace ExecStates

/// One `T` for the run, made on first use. Any thread.
template <class T>
class KSingleton {
public:
    static T& Instance() { return PerRun<T>(); }
};

/// Runs `work` and gives what it threw, if anything. The SDK must never disturb its game, so most
/// callers drop the failure without a log line.
template <class Work>
std::exception_ptr Attempt(Work&& work) {
    try {
        std::forward<Work>(work)();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

/// Handlers, called in the order of subscription on the thread that raises. Any thread.
class KEvent {
public:
    enum class Subscription : int {};

    Subscription Subscribe(Action handler) {
        std::scoped_lock lock(mutex);
        return handlers.emplace_back(Subscription(++lastId), std::move(handler)).first;
    }

    void Unsubscribe(Subscription subscription) {
        std::scoped_lock lock(mutex);
        std::erase_if(handlers, [&](const auto& entry) { return entry.first == subscription; });
    }

    /// Calls those subscribed when it starts. An exception skips the rest and reaches the caller.
    void Raise() const {
        std::unique_lock lock(mutex);
        const auto current = handlers;
        lock.unlock();
        for (const auto& entry : current)
            entry.second();
    }

private:
    mutable std::mutex mutex;
    std::vector<std::pair<Subscription, Action>> handlers;
    int lastId = 0;
};

} // namespace Korvane
