/*
 * Connects the sources to a mixer and has clips made ahead on a worker thread. Connect creates
 * both once per run; before that, Output answers null and Prepare does nothing. Finished samples
 * are not handed back: they stay in the clip, whose IsReady tells the mixer when to begin.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/host/Application.h"
#include "engine/host/Runtime.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace Engine::Audio {
namespace {

/// Makes clips on a thread of its own, so that neither a frame nor the device waits for one.
class ClipMaker {
public:
    void Add(Clip clip) {
        std::scoped_lock lock(mutex);
        waiting.push_back(std::move(clip));
        added.notify_one();
    }

private:
    Clip Next(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        added.wait(lock, stop, [this] { return !waiting.empty(); });
        // A null clip ends the thread's loop, so clips still waiting are dropped on a stop.
        if (stop.stop_requested()) return nullptr;
        Clip clip = std::move(waiting.front());
        waiting.pop_front();
        return clip;
    }

    std::mutex mutex;
    std::condition_variable_any added;
    std::deque<Clip> waiting;
    // Declared last, so that the queue, mutex and condition exist before the thread starts and
    // outlive it. Samples runs after Next has released the lock, so Add never waits for a clip to
    // be made.
    std::jthread thread{[this](const std::stop_token& stop) {
        while (const Clip clip = Next(stop))
            Log::Guard([&] { clip->Samples(); });
    }};
};

struct State {
    std::optional<Mixer> mixer;
    std::optional<ClipMaker> maker;
};

} // namespace

Mixer& Connect() {
    State& state = PerRun<State>();
    // Guards the two connections below as well, which must be made only once.
    if (!state.mixer) {
        state.mixer.emplace();
        state.maker.emplace();
        Runtime::FrameEnded().Connect([&state] { state.mixer->SetPaused(Application::IsPaused()); });
        // Destroying the maker requests a stop and joins, so this waits for the clip in progress.
        // Afterwards Prepare does nothing.
        Runtime::OnStopThreads([&state] { state.maker.reset(); });
    }
    return *state.mixer;
}

Mixer* Output() {
    std::optional<Mixer>& mixer = PerRun<State>().mixer;
    return mixer ? &*mixer : nullptr;
}

void Prepare(const Clip& clip) {
    std::optional<ClipMaker>& maker = PerRun<State>().maker;
    if (maker && clip && !clip->IsReady()) maker->Add(clip);
}

} // namespace Engine::Audio
