/*
 * Resumes coroutines when their waits end and makes delayed calls when they fall due. Both kinds
 * of entry sit behind pointers, so a list may grow while one of its entries runs. Ending an entry,
 * by a stop, an error or the owner's death, merely makes `IsLive` false; `Sweep` frees it later,
 * and must not be called from inside a routine or a delayed call.
 */
#include "engine/time/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {
namespace {

/// Freeing an entry runs the destructors of what it captured, which may come back here; so the
/// list is whole again before any is freed.
template <class Entry>
void RemoveEnded(std::vector<std::unique_ptr<Entry>>& entries) {
    std::vector<std::unique_ptr<Entry>> ended;
    for (auto& entry : entries)
        if (!entry->IsLive()) ended.push_back(std::move(entry));
    if (!ended.empty()) std::erase(entries, nullptr);
}

} // namespace

bool Scheduler::Run::IsDue(Phase phase) const {
    using enum Wait::Kind;
    if (wait.kind == PhysicsStep) return phase == Phase::PhysicsStep;
    if (wait.kind == EndOfFrame) return phase == Phase::EndOfFrame;
    // A routine that suspended during this frame stays put until the frame count moves on, even if
    // its wait was 0 s.
    if (phase != Phase::Update || Time::Frame() == waitFrame) return false;
    if (wait.kind == Seconds) return Time::Reached(Time::Now(), due);
    if (wait.kind == RealSeconds) return Time::Reached(Time::Real(), due);
    return wait.kind == Frame || wait.condition();
}

void Scheduler::Run::Advance() {
    // The innermost routine is last. If A awaits B, the stack goes from [A] to [A, B], B runs at
    // once, and when it ends A goes on in the same loop.
    while (IsLive() && !stack.empty()) {
        if (!stack.back().Step()) {
            stack.pop_back();
        } else if (Routine nested = stack.back().TakeNested()) {
            stack.push_back(std::move(nested));
        } else {
            wait = stack.back().CurrentWait().value_or(Wait::NextFrame());
            due = (wait.kind == Wait::Kind::RealSeconds ? Time::Real() : Time::Now()) + wait.seconds;
            waitFrame = Time::Frame();
            return;
        }
    }
    stopped = true;
}

RoutineId Scheduler::Start(const Component& owner, Routine routine) {
    // Ids only grow and entries are appended, so `runs` stays sorted by id, which the binary
    // search in `Stop` relies on.
    Run& run = *runs.emplace_back(new Run{RoutineId(++lastId), owner.Id(), {}});
    run.stack.push_back(std::move(routine));
    if (!Log::Guard([&] { run.Advance(); })) run.stopped = true;
    return run.id;
}

void Scheduler::Stop(RoutineId routine) {
    const auto found = std::ranges::lower_bound(runs, routine, {}, [](const auto& run) { return run->id; });
    if (found != runs.end() && (*found)->id == routine) (*found)->stopped = true;
}

void Scheduler::StopAll(const Component& owner) {
    for (const auto& run : runs)
        if (run->owner == owner.Id()) run->stopped = true;
}

void Scheduler::Resume(Phase phase) {
    // The count is fixed first: a routine started meanwhile has already run its first stretch in
    // `Start`.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        Run& run = *runs[i];
        const bool fine = Log::Guard([&] {
            if (run.IsLive() && run.IsDue(phase)) run.Advance();
        });
        if (!fine) run.stopped = true;
    }
}

void Scheduler::AddCall(const Component& owner, std::string_view name, float delay, float interval,
                        Action action) {
    calls.emplace_back(
        new DelayedCall{owner.Id(), std::string(name), Time::Now() + delay, interval, std::move(action)});
}

void Scheduler::CancelCalls(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& call : calls)
        if (call->owner == owner.Id() && (!name || call->name == *name)) call->stopped = true;
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const auto& call) {
        return call->IsLive() && call->owner == owner.Id() && call->name == name;
    });
}

void Scheduler::RunDueCalls() {
    const double now = Time::Now();
    std::vector<DelayedCall*> due;
    for (const auto& call : calls)
        if (Time::Reached(now, call->due)) due.push_back(call.get());
    // Calls that fall into one long frame keep the order that they have in short ones.
    std::ranges::stable_sort(due, {}, &DelayedCall::due);

    for (DelayedCall* call : due) {
        if (!call->IsLive()) continue;
        // Marked before the action runs, so a single call no longer shows in `HasCall` and may add
        // itself anew.
        call->stopped = call->interval < 0;
        // Repeats missed in a long frame are dropped: a call due at 1.0 with interval 0.01, made
        // at 1.05, is next due at 1.05, not 1.01.
        call->due = std::max(call->due + call->interval, now);
        Log::Guard(call->action);
    }
}

void Scheduler::Sweep() {
    RemoveEnded(runs);
    RemoveEnded(calls);
}

void Scheduler::Clear() {
    std::exchange(runs, {});
    std::exchange(calls, {});
}

} // namespace Engine
