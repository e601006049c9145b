#include "korvane/concurrent/Workers.h"

#include "engine/base/Log.h"
#include "engine/host/Runtime.h"

namespace Korvane {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kMaxPoolThreads = 8;
constexpr auto kGraceAtQuit = 1s;

} // namespace

Workers::Workers() {
    Engine::Runtime::OnStopThreads([this] { Stop(); });
}

void Workers::Run(Action work) {
    std::scoped_lock lock(mutex);
    if (closed) return;
    waiting.push_back(std::move(work));
    if (busy + waiting.size() > pool.size() && pool.size() < kMaxPoolThreads)
        pool.emplace_back([this] { Serve(); });
    added.notify_one();
}

void Workers::RunUrgently(Action work) {
    std::scoped_lock lock(mutex);
    if (closed) return;
    ForgetEndedUrgent();
    urgent.push_back(std::async(std::launch::async, std::move(work)));
}

bool Workers::IsIdle() {
    std::scoped_lock lock(mutex);
    ForgetEndedUrgent();
    return busy == 0 && waiting.empty() && urgent.empty();
}

void Workers::ForgetEndedUrgent() {
    urgent.remove_if([](const auto& work) { return work.wait_for(0s) == std::future_status::ready; });
}

void Workers::Serve() {
    std::unique_lock lock(mutex);
    while (added.wait(lock, StopToken(), [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
        const Action work = std::move(waiting.front());
        waiting.pop_front();
        ++busy;
        lock.unlock();
        Engine::Log::Guard(work);
        lock.lock();
        --busy;
    }
}

void Workers::Stop() {
    std::unique_lock lock(mutex);
    closed = true;
    // Both join their threads when this returns.
    const auto threads = std::exchange(pool, {});
    const auto sends = std::exchange(urgent, {});
    lock.unlock();

    const auto deadline = std::chrono::steady_clock::now() + kGraceAtQuit;
    for (const auto& send : sends)
        send.wait_until(deadline);
    stop.request_stop();
}

} // namespace Korvane
