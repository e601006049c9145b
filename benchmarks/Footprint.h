#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

/// Times a benchmark's start-up, and reports it with the process's peak memory. Both mean
/// something only when the benchmark has its process to itself, as under scripts/benchmark.sh.
class Footprint {
public:
    void FirstFrameDrawn() { firstFrame = std::chrono::steady_clock::now() - start; }

    void Report(benchmark::State& state) const {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["firstFrameMs"] = firstFrame.count();
        state.counters["peakMiB"] = double(usage.ru_maxrss) / 1024;
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::chrono::duration<double, std::milli> firstFrame{};
};
