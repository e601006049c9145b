/*
 * Carries a component through its life by comparing its flags with the state of its node. `Wake`
 * comes first and runs `Awake` once; `Refresh` may be called at any time after it and fires a hook
 * only when the outcome has changed. Routines and delayed calls go to the scheduler with this
 * component as their owner, and destruction goes to the world's queue.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

#include <algorithm>

namespace Engine {

void Component::SetEnabled(bool enabled) {
    this->enabled = enabled;
    if (awake) Refresh();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner->IsActive();
}

void Component::Destroy() {
    PerRun<World>().QueueDestruction(*this);
}

void Component::Wake() {
    if (awake || finished || !owner->IsActive()) return;
    // Set before the hook, so that a call arriving from inside `Awake` cannot wake it again.
    awake = true;
    Log::Guard([this] { Awake(); });
}

void Component::Refresh() {
    // Switching off the component alone leaves its routines running; only an inactive node ends
    // them here.
    if (hasRoutines && !owner->IsActive()) StopAllRoutines();

    const bool shouldRun = awake && !finished && IsActiveAndEnabled();
    if (shouldRun == running) return;
    // Stored before the hook, so that a nested `Refresh` compares with the new state.
    running = shouldRun;
    if (running && !started) PerRun<World>().QueueStart(*this);
    Log::Guard([this] { running ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(finished, true)) return;
    // With `finished` set, this fires `OnDisable` on a running component, before `OnDestroy`.
    Refresh();
    if (awake) Log::Guard([this] { OnDestroy(); });
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner->IsActive()) {
        Log::Error("A routine cannot start on the inactive node '" + owner->Name() + "'");
        return {};
    }
    hasRoutines = true;
    return PerRun<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) {
    PerRun<Scheduler>().Stop(routine);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) PerRun<Scheduler>().StopAll(*this);
}

void Component::CallLater(std::string_view name, float delay, Action action) {
    PerRun<Scheduler>().AddCall(*this, name, delay, -1, std::move(action));
}

void Component::CallRepeating(std::string_view name, float delay, float interval, Action action) {
    // A negative interval such as -0.5 becomes 0, so it cannot be mistaken for the -1 that
    // `CallLater` passes.
    PerRun<Scheduler>().AddCall(*this, name, delay, std::max(interval, 0.f), std::move(action));
}

void Component::CancelCalls(std::string_view name) {
    PerRun<Scheduler>().CancelCalls(*this, name);
}

void Component::CancelAllCalls() {
    PerRun<Scheduler>().CancelCalls(*this, std::nullopt);
}

bool Component::HasCall(std::string_view name) const {
    return PerRun<Scheduler>().HasCall(*this, name);
}

} // namespace Engine
