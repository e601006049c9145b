/*
 * Keeps the running tweens and advances them once a frame. A list for the run owns the states
 * while handles hold weak references, so a call on a tween that is gone does nothing. `Step` adds
 * the frame's time to each tween's clock and passes the total to `Seek`, which makes the due calls
 * and shows the eased progress. A sequence is a tween whose progress is a time, to which it seeks
 * its parts in turn.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

struct TweenState {
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    ObjectId target;
    float duration = 0;
    std::function<void(float)> apply;
    Action begin;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    Action onStart, onUpdate, onStepComplete, onComplete;

    std::vector<Part> parts;
    // The start time that `Join` gives to the next tween.
    float lastAppendedAt = 0;
    bool inSequence = false;

    std::uint64_t madeInFrame = Time::Frame();
    double elapsed = 0;
    int loopsDone = 0;
    bool begun = false;
    bool complete = false;
    bool killed = false;

    bool IsLive() const { return !killed && target.IsAlive(); }
    // An endless tween counts as a single loop here. A delay of 0.5 and three loops of 2 seconds
    // make 6.5.
    float Length() const { return delay + duration * float(std::max(loops, 1)); }

    /// Shows the tween as it is `time` after its creation, and makes the calls that are due.
    void Seek(double time);

private:
    void Show(int loop, float share);
    void ShowParts(float time, bool backwards);
    void Rewind();
    // Calls a copy, so that a callback which replaces itself through a handle does not destroy the
    // function that is running.
    void Notify(const Action& callback) const {
        if (callback && IsLive()) Action{callback}();
    }
};

void TweenState::Seek(double time) {
    if (!IsLive() || !Time::Reached(time, delay)) return;
    // The flag is set before the calls, so they are made once even if the tween is sought again.
    // `begin` comes second and so reads a start value that already includes what `onStart`
    // changed.
    if (!std::exchange(begun, true)) {
        Notify(onStart);
        Notify(begin);
    }

    time = std::max(time - delay, 0.0);
    // A duration of 0 ends at once, even for an endless tween, and so never reaches the divisions
    // below. With three loops of 0.5 seconds, a time of 1.2 means two loops ended and a share of
    // 0.4.
    const bool ended =
        duration <= 0 || (loops != Tween::kForever && Time::Reached(time, double(duration) * loops));
    if (ended && complete) return;
    const int loopsEnded = ended ? std::max(loops, 1) : int(time / duration);

    // A long frame can end several loops. Each is shown at its end and reported before the next.
    while (loopsDone < loopsEnded && IsLive()) {
        Show(loopsDone++, 1);
        if (ended && loopsDone == loopsEnded) Notify(onUpdate);
        Notify(onStepComplete);
        // The last loop is not rewound, so the parts stay completed.
        if (!ended || loopsDone < loopsEnded) Rewind();
    }
    if (ended) {
        complete = true;
        if (!IsLive()) return;
        // Seen from its own completion callback, the tween is over.
        killed = !inSequence;
        // `Notify` would drop this call, as `killed` is already set for a tween outside a
        // sequence.
        Call(Action(onComplete));
    } else {
        // A sequence can take a part back to before its end, and the part may then complete again.
        complete = false;
        Show(loopsEnded, float(std::fmod(time, duration) / duration));
        Notify(onUpdate);
    }
}

void TweenState::Show(int loop, float share) {
    if (!IsLive()) return;
    // Odd loops of a yoyo run the same ease in reverse: a share of 0.25 is evaluated at 0.75. An
    // incremental tween in loop 2, halfway by its ease, passes 2.5 to `apply`.
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float eased = Evaluate(ease, backwards ? 1 - share : share);
    if (apply) apply(loopType == LoopType::Incremental ? float(loop) + eased : eased);
    ShowParts(eased * duration, backwards);
}

void TweenState::ShowParts(float time, bool backwards) {
    for (std::size_t i = 0; i < parts.size() && IsLive(); ++i) {
        // The part is copied because its callbacks may add to `parts` and move the elements. Going
        // backwards, the earliest part comes last and so has the final say over a property that
        // several parts set.
        const Part part = parts[backwards ? parts.size() - 1 - i : i];
        const float partTime = time - part.start;
        // On the way back, a part that is left behind must rest exactly at its start.
        part.tween->Seek(backwards ? std::max(partTime, part.tween->delay) : partTime);
    }
}

// Lets the parts play and report again in the next loop. `begun` stays set, so they keep the start
// values that they read the first time.
void TweenState::Rewind() {
    if (loopType == LoopType::Yoyo) return;
    for (const Part& part : parts) {
        part.tween->complete = false;
        part.tween->loopsDone = 0;
        part.tween->Rewind();
    }
}

namespace {

struct Running : std::vector<std::shared_ptr<TweenState>> {};

std::shared_ptr<TweenState> Make(const Object& target, float duration) {
    auto state = PerRun<Running>().emplace_back(std::make_shared<TweenState>());
    state->target = target.Id();
    state->duration = duration;
    return state;
}

template <class Value>
void Set(const std::weak_ptr<TweenState>& state, Value TweenState::*field, Value value) {
    if (const auto tween = state.lock()) (*tween).*field = std::move(value);
}

} // namespace

Tween Tween::SetEase(Ease ease) {
    Set(state, &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    Set(state, &TweenState::delay, std::max(seconds, 0.f));
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
    // Any negative count means endless, and 0 becomes 1.
    Set(state, &TweenState::loops, count < 0 ? kForever : std::max(count, 1));
    Set(state, &TweenState::loopType, type);
    return *this;
}

Tween Tween::SetRealTime(bool realTime) {
    Set(state, &TweenState::realTime, realTime);
    return *this;
}

Tween Tween::OnStart(Action callback) {
    Set(state, &TweenState::onStart, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(Action callback) {
    Set(state, &TweenState::onUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnStepComplete(Action callback) {
    Set(state, &TweenState::onStepComplete, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Action callback) {
    Set(state, &TweenState::onComplete, std::move(callback));
    return *this;
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsLive();
}

void Tween::Kill() {
    Set(state, &TweenState::killed, true);
}

TweenSequence::TweenSequence(const Object& target) : Tween(Make(target, 0)) {
    // The parts ease themselves, so the sequence's own time must run evenly.
    SetEase(Ease::Linear);
}

TweenSequence TweenSequence::Insert(float atSeconds, Tween tween) {
    const auto sequence = state.lock();
    const auto part = tween.state.lock();
    if (sequence && part) {
        part->inSequence = true;
        sequence->parts.push_back({atSeconds, part});
        // The length is read now, so a delay or loops set on the part later do not make the
        // sequence longer.
        sequence->duration = std::max(sequence->duration, atSeconds + part->Length());
    }
    return *this;
}

TweenSequence TweenSequence::Append(Tween tween) {
    // The empty interval moves the joining point to the present end. After a tween of 2 seconds
    // the new one starts at 2, and so does one joined to it.
    return AppendInterval(0).Join(tween);
}

TweenSequence TweenSequence::Join(Tween tween) {
    const auto sequence = state.lock();
    return sequence ? Insert(sequence->lastAppendedAt, tween) : *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) {
    if (const auto sequence = state.lock()) {
        sequence->lastAppendedAt = sequence->duration;
        sequence->duration += seconds;
    }
    return *this;
}

TweenSequence TweenSequence::AppendCallback(Action callback) {
    const auto sequence = state.lock();
    if (!sequence) return *this;
    // This part is not in the running list, so the sequence alone owns it once it is inserted. Its
    // duration is 0, so it completes as soon as it is reached.
    const auto part = std::make_shared<TweenState>();
    part->target = sequence->target;
    part->onComplete = std::move(callback);
    return Append(Tween(part));
}

namespace Tweens {

Tween Progress(const Object& target, float duration, std::function<void(float)> apply, Action begin) {
    const auto state = Make(target, duration);
    state->apply = std::move(apply);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween DelayedCall(const Object& owner, float delay, Action callback) {
    return Progress(owner, delay, {}).OnComplete(std::move(callback));
}

void Kill(const Object& target) {
    // Tweens are only marked here and removed by `Step`, so a callback can call this while `Step`
    // goes through the list.
    for (const auto& tween : PerRun<Running>())
        if (tween->target == target.Id()) tween->killed = true;
}

bool IsTweening(const Object& target) {
    return std::ranges::any_of(PerRun<Running>(), [&](const auto& tween) {
        return tween->IsLive() && tween->target == target.Id();
    });
}

void Step() {
    Running& running = PerRun<Running>();
    const std::uint64_t frame = Time::Frame();
    const float delta = Time::Delta();
    const float realDelta = Time::RealDelta();

    // Callbacks may add tweens, which can move the list's storage, hence the index. The count is
    // taken beforehand, so new tweens wait for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& tween = *running[i];
        if (tween.inSequence) continue;
        // This frame's time had passed before the tween was made.
        if (tween.madeInFrame != frame) tween.elapsed += tween.realTime ? realDelta : delta;
        if (!Log::Guard([&] { tween.Seek(tween.elapsed); })) tween.killed = true;
    }

    // A part stays listed, so that it can be killed by its target, until its sequence is gone.
    std::vector<std::shared_ptr<TweenState>> ended;
    // Ended tweens are moved out first and destroyed on return, when the list is whole again,
    // because destroying what their closures captured may run other code. A part whose sequence
    // goes now is still held by it, and leaves in a later step.
    for (auto& tween : running)
        if (!tween->IsLive() || (tween->inSequence && tween.use_count() == 1))
            ended.push_back(std::move(tween));
    if (!ended.empty()) std::erase(running, nullptr);
}

} // namespace Tweens
} // namespace Engine
