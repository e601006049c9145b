#include "engine/host/Runtime.h"
#include "engine/scene/Scenes.h"
#include "korvane/Korvane.h"
#include "korvane/warehouse/Messages.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

/// What one user property costs the thread that reports it. The budget is 200 microseconds.
void BuildAndQueueMessage(benchmark::State& state) {
    const Testing::TempFolder folder;
    Runtime runtime({.dataFolder = folder.Path()});
    Korvane::RegisterSdk();
    Scenes::Register("Empty", [](Node&) {});
    runtime.Start(0);
    for (auto _ : state)
        Korvane::KPropertyLog("current_level", "12", 0).Send();
}
BENCHMARK(BuildAndQueueMessage)->Unit(benchmark::kMicrosecond);

} // namespace
