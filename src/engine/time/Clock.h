#pragma once

#include "engine/time/Time.h"

#include <atomic>

namespace Engine {

/// The state behind `Time`. Only the runtime moves it.
struct Clock {
    /// Begins a frame. A paused one moves only real time.
    void Advance(double realSeconds, bool paused);

    /// Takes one physics step's worth of the game time that has passed, if there is that much.
    bool TakeFixedStep();

    double now = 0;
    std::atomic<double> real = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
    std::uint64_t fixedSteps = 0;
    std::atomic<std::chrono::system_clock::duration> wallShift{};
};

} // namespace Engine
