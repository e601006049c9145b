/*
 * Measures how the cost of one Runtime::Frame grows with the size of the scene. The benchmark
 * fills a fresh Runtime with nodes before the timed loop, so the loop steps frames and nothing
 * else. The size argument runs through 1, 2, 4 and 8 and is also handed over as N for the
 * complexity fit.
 */
#include "engine/host/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

class Ticker : public Component {
public:
    Routine Count() {
        while (true) {
            ++ticks;
            co_await Wait::NextFrame();
        }
    }

private:
    void Update() override { ++ticks; }

    std::uint64_t ticks = 0;
};

/// Drives to and fro through a row of volumes.
class Shuttle : public Component {
    void Update() override {
        // A row spans x from 0 to 28, so the turn comes just past its last volume.
        if (Owner().Position().x > 30) speed = -25;
        if (Owner().Position().x < 0) speed = 25;
        Owner().Get<RigidBody>()->SetVelocity(kRight * speed);
    }

    float speed = 25;
};

/// One frame of 2,000 objects, 200 tweens, 100 routines and 60 volumes, all times the argument;
/// four of the volumes move.
void EngineFrame(benchmark::State& state) {
    const int times = int(state.range(0));
    const Testing::TempFolder folder;
    Runtime runtime({.dataFolder = folder.Path()});

    for (int i = 0; i < 2000 * times; ++i) {
        Node& node = Node::Create("object");
        Ticker& ticker = node.Add<Ticker>();
        if (i % 10 == 0) Tweens::Move(node, kUp, 1).SetLoops(Tween::kForever, LoopType::Yoyo);
        // Remainder 1 keeps routines off the tweened nodes, whose indices end in 0.
        if (i % 20 == 1) ticker.StartRoutine(ticker.Count());
    }
    for (int i = 0; i < 60 * times; ++i) {
        Node& node = Node::Create("volume");
        const int row = i / 15;
        node.SetPosition({i % 15 * 2, 0, row * 2});
        node.Add<BoxCollider>();
        // The row limit holds the movers at four for every size: at 8 times there are 32 rows, but
        // only rows 0 to 3 get one.
        if (i % 15 == 0 && row < 4) {
            node.Add<RigidBody>();
            node.Add<Shuttle>();
        }
    }

    for (auto _ : state)
        runtime.Frame(1.0 / 60);
    state.SetComplexityN(times);
}
BENCHMARK(EngineFrame)->RangeMultiplier(2)->Range(1, 8)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
