#include "korvane/actions/Sequence.h"

#include "korvane/base/KGameObj.h"

#include <algorithm>

namespace Korvane {
namespace {

using Engine::Routine;
using Engine::Wait;

bool IsCancellation(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
        return false;
    } catch (const SequenceCancelException&) {
        return true;
    } catch (...) {
        return false;
    }
}

Routine PassFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        co_await Wait::NextFrame();
}

Routine RaiseAfter(Wait wait, std::shared_ptr<bool> flag) {
    co_await wait;
    *flag = true;
}

Routine Poll(Wait wait) {
    const auto flag = std::make_shared<bool>(false);
    KGameObj::Instance().StartRoutine(RaiseAfter(wait, flag));
    while (!*flag)
        co_await Wait::NextFrame();
}

} // namespace

Sequence::RoutinePtr Sequence::Share(Routine routine) {
    return std::make_shared<Routine>(std::move(routine));
}

bool Sequence::MoveNext() {
    if (!started) {
        enumerators.push_back({Enumerator()});
        started = true;
    }
    if (Done()) return false;
    if (const std::exception_ptr failure = Attempt([this] { StepTop(); })) OnException(failure);
    return true;
}

void Sequence::StepTop() {
    const Level top = enumerators.back();
    const bool goesOn = top.sequence ? top.sequence->MoveNext() : top.routine && top.routine->Step();
    if (enumerators.empty()) return; // The routine has reset its own sequence.
    if (goesOn) {
        if (top.routine) Follow(*top.routine);
        return;
    }
    if (top.sequence && top.sequence->Failed()) OnException(top.sequence->Exception());
    enumerators.pop_back();
}

void Sequence::Follow(Routine& routine) {
    if (enumerators.size() == 1) current = routine.CurrentValue();

    const std::optional<Engine::Wait>& wait = routine.CurrentWait();
    if (Routine nested = routine.TakeNested())
        enumerators.push_back({.routine = Share(std::move(nested))});
    else if (const auto* sequence = std::any_cast<SequencePtr>(&routine.CurrentValue()))
        enumerators.push_back({.sequence = *sequence});
    else if (wait && wait->kind != Engine::Wait::Kind::Frame)
        enumerators.push_back({.sequence = std::make_shared<YieldInstructionSequence>(*wait)});
}

void Sequence::Cancel() {
    if (!Done()) OnException(std::make_exception_ptr(SequenceCancelException()));
}

bool Sequence::TryContinue() {
    if (!IsCancellation(exception)) return false;
    exception = nullptr;
    return true;
}

Routine Sequence::Wait() const {
    while (!Done())
        co_await Engine::Wait::NextFrame();
}

void Sequence::Reset() {
    enumerators.clear();
    started = false;
}

Routine Run(SequencePtr sequence) {
    while (sequence->MoveNext())
        co_await Wait::NextFrame();
}

Sequence::RoutinePtr WaitForFrame::Enumerator() {
    return Share(PassFrames(frames));
}

Sequence::RoutinePtr YieldInstructionSequence::Enumerator() {
    return Share(Poll(yieldInstruction));
}

Routine ChainSequence::RunInTurn() {
    for (const SequencePtr& sequence : sequences) {
        runningSequence = sequence;
        co_yield sequence;
        if (sequence->Failed()) std::rethrow_exception(sequence->Exception());
    }
}

void ChainSequence::OnException(std::exception_ptr e) {
    if (runningSequence) runningSequence->Cancel();
    Sequence::OnException(e);
}

bool ChainSequence::TryContinue() {
    if (!Sequence::TryContinue()) return false;
    if (runningSequence) runningSequence->TryContinue();
    return true;
}

Routine MultiSequence::RunTogether() {
    while (!std::ranges::all_of(sequences, &Sequence::Done)) {
        for (const SequencePtr& sequence : sequences)
            if (sequence->MoveNext() && sequence->Failed()) std::rethrow_exception(sequence->Exception());
        co_await Engine::Wait::NextFrame();
    }
}

Routine MultiSequence::WaitOne() {
    while (std::ranges::none_of(sequences, &Sequence::Done) && MoveNext())
        co_await Engine::Wait::NextFrame();
    CancelElements();
}

void MultiSequence::OnException(std::exception_ptr e) {
    CancelElements();
    Sequence::OnException(e);
}

bool MultiSequence::TryContinue() {
    if (!Sequence::TryContinue()) return false;
    std::ranges::for_each(sequences, &Sequence::TryContinue);
    return true;
}

void MultiSequence::CancelElements() {
    std::ranges::for_each(sequences, &Sequence::Cancel);
}

} // namespace Korvane
