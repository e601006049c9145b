/*
 * Plays the real game through PlayedGame and measures it in two ways. Begin brings a level into
 * play, Play queues input, and the next Runtime::Frame acts on it, so Play has to come before the
 * frame. LevelFrame draws each frame and separates logic time from the whole, while HeadlessLevels
 * skips drawing and compares the heap between laps.
 */
#include "Footprint.h"
#include "app/Game.h"
#include "engine/host/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/cars/CarCtrl.h"
#include "game/cars/CarManager.h"
#include "game/data/GameData.h"
#include "game/level/GameCtrl.h"
#include "game/level/LevelCtrl.h"
#include "game/passengers/ClientManager.h"
#include "player/UserData.h"
#include "support/Levels.h"

#include <malloc.h>

namespace {

using namespace Tovrin::Parkora;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
constexpr int kGameScene = 2;
// Levels in a lap. HeadlessLevels runs two laps, which gives the three heap samples that its
// counters index.
constexpr int kLap = 100;

/// The whole game from its launch, played by someone who taps a free car twice a second and never gives up.
class PlayedGame {
public:
    PlayedGame() { App::StartGame(runtime, "0"); }

    /// The level with the most cars.
    static int BusiestLevel() {
        // Reads GameData, so the game must have been started. Among equals the first level wins,
        // and the added 1 turns an index into a level number: index 0 is level 1.
        const auto& levels = GameData::Instance()->LevelData.data;
        const auto cars = [](const LevelInfo& level) { return level.carModels.size(); };
        return int(std::ranges::max_element(levels, {}, cars) - levels.begin()) + 1;
    }

    void Begin(int level) {
        // Steps until scene 0 is left and Time::Real has reached ten seconds, so a level never
        // loads in the middle of the launch.
        while (Scenes::ActiveIndex() == 0 || Time::Real() < 10)
            runtime.Frame(kFrame);
        UserData::SetLevel(level);
        Scenes::Load(kGameScene);
        while (!LevelCtrl::Instance()->IsPlayLevel())
            runtime.Frame(kFrame);
    }

    static bool IsWon() { return GameCtrl::Instance()->EndGameState() == EndGameState::Win; }

    /// Queues the input of the next frame.
    static void Play() {
        // A lost level is revived on the spot, so a loop that waits for IsWon can go on.
        if (GameCtrl::Instance()->EndGameState() == EndGameState::Lose) Dispatch<GameEvents::OnGameRevive>();
        // At 60 frames a second this is every half second; in between, the search for free cars is
        // skipped.
        const std::vector<int> free = Time::Frame() % 30 == 0 ? Testing::FreeCars() : std::vector<int>();
        if (free.empty()) return;

        const CarManager::Cars& cars = CarManager::Instance()->AllCars();
        // Prefers a free car in the colour of the group at the head of the queue, and takes the
        // first free one when none matches.
        const auto match = std::ranges::find(free, ClientManager::Instance()->HeadGroupColor(),
                                             [&](int id) { return cars[id]->GroupCarColor(); });
        const Vector3 middle = cars[match == free.end() ? free.front() : *match]->Collider().WorldCenter();
        // Both phases go into the same frame's input, which makes a tap.
        for (const Input::Phase phase : {Input::Phase::Began, Input::Phase::Ended})
            Input::QueuePointer(phase, Camera::Main()->WorldToScreenPoint(middle + kUp * 0.3f));
    }

    // Declared before the runtime, which needs its path; members are destroyed in reverse, so the
    // folder also outlives the runtime.
    const Testing::TempFolder folder;
    Runtime runtime{{.dataFolder = folder.Path(),
                     .assetFolder = Application::ProgramFolder() / "assets",
                     .simulatedWall = Testing::kSimulatedWallStart}};
};

Gl::Stats Draw() {
    const Gl::Stats stats = Renderer::DrawFrame();
    Renderer::Finish();
    return stats;
}

/// The first ten seconds of play on the busiest level, drawn, while the lot is still full.
void LevelFrame(benchmark::State& state) {
    // Must come before the game: its clock starts when it is constructed.
    Footprint footprint;
    PlayedGame game;
    game.runtime.Frame(kFrame);
    Draw();
    footprint.FirstFrameDrawn();

    game.Begin(PlayedGame::BusiestLevel());
    Gl::Stats most = Draw();
    std::vector<double> logic;
    for (auto _ : state) {
        PlayedGame::Play();
        // This clock covers the frame alone, while the benchmark's own time also includes Play and
        // Draw.
        const auto start = Clock::now();
        game.runtime.Frame(kFrame);
        logic.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        const Gl::Stats stats = Draw();
        // Each maximum is kept on its own, so the two may come from different frames.
        most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
    }

    std::ranges::sort(logic);
    // Needs the sorted list. With 600 samples the median is entry 300 and the 99th percentile
    // entry 594.
    state.counters["logicMsP50"] = logic[logic.size() / 2];
    state.counters["logicMsP99"] = logic[logic.size() * 99 / 100];
    state.counters["triangles"] = most.triangles;
    state.counters["drawCalls"] = most.drawCalls;
    footprint.Report(state);
}
BENCHMARK(LevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

/// Every level, played to its end without drawing, twice over: the first lap fills the caches.
void HeadlessLevels(benchmark::State& state) {
    PlayedGame game;
    // Goes back to level 1 before reading the heap, so that the samples compare the same state.
    const auto heapAtLevelOne = [&] {
        game.Begin(1);
        return double(mallinfo2().uordblks) / 1024;
    };
    std::vector<double> heap{heapAtLevelOne()};
    const double begunAt = Time::Real();

    int level = 0;
    for (auto _ : state) {
        for (game.Begin(++level); !PlayedGame::IsWon(); game.runtime.Frame(kFrame))
            PlayedGame::Play();
        // Samples after levels 100 and 200.
        if (level % kLap == 0) heap.push_back(heapAtLevelOne());
    }
    // A rate is divided by the elapsed time: 600 game seconds played in 10 real ones report 60.
    state.counters["timesRealTime"] = {Time::Real() - begunAt, benchmark::Counter::kIsRate};
    state.counters["firstLapKiB"] = heap[1] - heap[0];
    state.counters["secondLapKiB"] = heap[2] - heap[1];
}
BENCHMARK(HeadlessLevels)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2 * kLap);

} // namespace
