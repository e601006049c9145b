#pragma once

#include "korvane/base/Basics.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <thread>

namespace Korvane {

/// Every thread of the SDK. At the quit, urgent work gets up to a second; then `StopToken` fires,
/// work that has not begun is dropped, and the threads are joined. Any thread.
class Workers : public KSingleton<Workers> {
public:
    Workers();
    ~Workers() { Stop(); }

    /// Runs `work` on the pool, which grows with the need. A failure is logged.
    void Run(Action work);

    /// Runs `work` at once on a thread of its own, for what must get out while the game stops.
    /// A failure is dropped.
    void RunUrgently(Action work);

    /// Whatever blocks must end when this fires.
    std::stop_token StopToken() const { return stop.get_token(); }

    /// Whether all the work so far has ended.
    bool IsIdle();

private:
    void Serve();
    void Stop();
    void ForgetEndedUrgent();

    std::mutex mutex;
    std::condition_variable_any added;
    std::stop_source stop;
    std::deque<Action> waiting;
    std::vector<std::jthread> pool;
    std::list<std::future<void>> urgent;
    std::size_t busy = 0;
    bool closed = false;
};

} // namespace Korvane
