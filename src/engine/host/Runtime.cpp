/*
 * Drives one run from construction through start-up and frames to the quit. The constructor fixes
 * the order in which the core objects are made, and the destructor takes the run down in stages
 * that depend on it. In between, Frame advances the clock, routes input, updates the game unless
 * paused, and then destroys what is pending. Hooks and frame signals run under Log::Guard, so an
 * exception from one is logged and the run goes on.
 */
#include "engine/host/Runtime.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneList.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

#include <map>

namespace Engine {
namespace {

struct State {
    RuntimeOptions options;
    std::map<StartupStage, std::vector<Action>> startupHooks;
    Signal<> frameBegan;
    Signal<> frameEnded;

    // Guards stopHooks alone, because worker threads may add to it; the other members have no
    // lock.
    std::mutex stopHooksMutex;
    std::vector<Action> stopHooks;
};

void RunStage(StartupStage stage) {
    // The list is emptied before it runs, so each hook runs once, and a hook that adds another to
    // the same stage does not disturb the loop.
    for (const Action& hook : std::exchange(PerRun<State>().startupHooks[stage], {}))
        Log::Guard(hook);
}

// Removes the hook under the lock but leaves the call to the caller. Were the lock held while a
// hook joins a thread, a thread waiting in OnStopThreads would never finish. An empty result ends
// the loop in StopThreads, so added hooks must hold a callable.
Action TakeNewestStopHook() {
    State& state = PerRun<State>();
    std::scoped_lock lock(state.stopHooksMutex);
    if (state.stopHooks.empty()) return {};
    Action hook = std::move(state.stopHooks.back());
    state.stopHooks.pop_back();
    return hook;
}

void StopThreads() {
    while (const Action hook = TakeNewestStopHook())
        Log::Guard(hook);
}

void UpdateGame() {
    World& world = PerRun<World>();
    Scheduler& scheduler = PerRun<Scheduler>();

    PerRun<SceneList>().AdvanceLoads();
    world.StartPending();
    // One frame may take several fixed steps or none, as the clock decides; contacts are found
    // after each step, before the routines that wait for it resume.
    while (PerRun<Clock>().TakeFixedStep()) {
        world.FixedUpdate();
        Physics::DetectContacts();
        scheduler.Resume(Scheduler::Phase::PhysicsStep);
    }
    world.Update();
    scheduler.Resume(Scheduler::Phase::Update);
    scheduler.RunDueCalls();
    Tweens::Step();
    // What became active in this frame starts before it is first drawn.
    world.StartPending();
    scheduler.Resume(Scheduler::Phase::EndOfFrame);
}

} // namespace

Runtime::Runtime(RuntimeOptions options) {
    // Made first, so deleted last: everything else may use these until its own end.
    PerRun<State>().options = std::move(options);
    PerRun<Clock>();
    PerRun<Scheduler>();
    PerRun<World>();
    // Needs the options stored above.
    Random::Seed(Options().seed);
}

Runtime::~Runtime() {
    PerRun<World>().NotifyQuit();
    StopThreads();
    PerRun<World>().DestroyEverything();
    PerRun<Scheduler>().Clear();
    // Destroying the nodes may have added further hooks, which must run while the per-run objects
    // still exist.
    StopThreads();
    // Comes after the nodes are gone, to include what they changed while being destroyed, and
    // before the per-run objects are deleted.
    Prefs::Save();
    Detail::DeletePerRunObjects();
}

const RuntimeOptions& Runtime::Options() {
    return PerRun<State>().options;
}

void Runtime::AddStartupHook(StartupStage stage, Action hook) {
    PerRun<State>().startupHooks[stage].push_back(std::move(hook));
}

void Runtime::Start(int firstScene) {
    RunStage(StartupStage::BeforeSplashScreen);
    RunStage(StartupStage::BeforeFirstScene);
    Scenes::Load(firstScene);
    RunStage(StartupStage::AfterFirstScene);
}

void Runtime::Frame(double realSeconds) {
    PerRun<Clock>().Advance(realSeconds, Application::IsPaused());
    Log::Guard([] { FrameBegan().Emit(); });
    Ui::FitCanvases();
    Input::Dispatch();
    // Asked again, since a FrameBegan listener or input may have changed the pause after the clock
    // advanced.
    if (!Application::IsPaused()) UpdateGame();
    PerRun<World>().FlushDestruction();
    PerRun<Scheduler>().Sweep();
    Log::Guard([] { FrameEnded().Emit(); });
}

Signal<>& Runtime::FrameBegan() {
    return PerRun<State>().frameBegan;
}

Signal<>& Runtime::FrameEnded() {
    return PerRun<State>().frameEnded;
}

void Runtime::OnStopThreads(Action hook) {
    State& state = PerRun<State>();
    std::scoped_lock lock(state.stopHooksMutex);
    state.stopHooks.push_back(std::move(hook));
}

} // namespace Engine
