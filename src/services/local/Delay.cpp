/*
 * Queues answers by the real time at which they fall due and runs them when a frame begins. Work
 * for another thread waits in the same queue, and its thread starts only once it is due.
 */
#include "services/local/Delay.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/host/Runtime.h"

#include <future>
#include <map>

namespace Services::Local {
namespace {

using namespace Engine;

class Answers : public Object {
public:
    Answers() {
        Runtime::FrameBegan().Connect(*this, [this] { RunDue(); });
        Runtime::OnStopThreads([this] { workers.clear(); });
    }

    // Answers run in order of due time, and those with equal times run in the order they were
    // added.
    void Add(double seconds, Action answer) { waiting.emplace(Time::Real() + seconds, std::move(answer)); }

    void RunOnWorker(Action answer) {
        workers.push_back(
            std::async(std::launch::async, [answer = std::move(answer)] { Log::Guard(answer); }));
        if (Runtime::Options().simulatedWall) workers.back().wait();
        // Drops the workers that have finished; the others stay until a later call or until the
        // threads are stopped.
        std::erase_if(workers, [](const std::future<void>& worker) {
            return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
    }

private:
    void RunDue() {
        // Taken first, so that what an answer asks for waits for a later frame.
        std::vector<Action> due;
        while (!waiting.empty() && Time::Reached(Time::Real(), waiting.begin()->first))
            due.push_back(std::move(waiting.extract(waiting.begin()).mapped()));
        for (const Action& answer : due)
            Log::Guard(answer);
    }

    std::multimap<double, Action> waiting;
    /// Dropping one of these joins its thread.
    std::vector<std::future<void>> workers;
};

} // namespace

void After(double seconds, Action answer) {
    PerRun<Answers>().Add(seconds, std::move(answer));
}

void AfterOnWorker(double seconds, Action answer) {
    // The queue calls RunOnWorker from the frame signal, so the list of workers is touched without
    // a lock.
    After(seconds, [answer = std::move(answer)] { PerRun<Answers>().RunOnWorker(answer); });
}

} // namespace Services::Local
