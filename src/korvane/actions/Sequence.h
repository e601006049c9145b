#pragma once

#include "engine/time/Routine.h"
#include "korvane/actions/Convert.h"
#include "korvane/base/Basics.h"

#include <memory>

namespace Korvane {

struct SequenceException : KSdkException {
    using KSdkException::KSdkException;
};

struct SequenceCancelException : SequenceException {
    explicit SequenceCancelException(const std::string& message = "Sequence stopped on request")
        : SequenceException(message) {}
};

/// A routine that is stepped by hand, runs what it awaits by itself, and keeps a failure instead
/// of throwing it. Its routines may `co_await` a wait or a routine, and `co_yield` a value or a
/// `SequencePtr`, which runs nested. Main thread only.
class Sequence {
public:
    Sequence() = default;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    virtual ~Sequence() = default;

    /// One step; false once the sequence is done. A routine's end takes a step of its own.
    bool MoveNext();
    /// What the outermost routine yielded last.
    const std::any& Current() const { return current; }

    std::exception_ptr Exception() const { return exception; }
    bool Failed() const { return bool(exception); }
    bool Done() const { return Failed() || (started && enumerators.empty()); }

    /// Fails a running sequence with a `SequenceCancelException`; `TryContinue` takes that back.
    void Cancel();
    virtual bool TryContinue();

    /// Waits for a sequence that something else runs and keeps alive.
    Engine::Routine Wait() const;

    /// The next step starts from `Enumerator` again.
    void Reset();

protected:
    using RoutinePtr = std::shared_ptr<Engine::Routine>;

    static RoutinePtr Share(Engine::Routine routine);

    virtual RoutinePtr Enumerator() = 0;
    virtual void OnException(std::exception_ptr e) { exception = std::move(e); }

private:
    /// One of the two is set.
    struct Level {
        RoutinePtr routine;
        std::shared_ptr<Sequence> sequence;
    };

    void StepTop();
    void Follow(Engine::Routine& routine);

    std::vector<Level> enumerators;
    std::any current;
    std::exception_ptr exception;
    bool started = false;
};

using SequencePtr = std::shared_ptr<Sequence>;

/// Steps `sequence` once a frame, to its end. Start it on a component.
Engine::Routine Run(SequencePtr sequence);

/// A sequence whose outermost routine yields values of `T`.
template <class T>
class SequenceOf : public Sequence {
public:
    /// Throws the sequence's failure. A value of another type is converted as `Convert::To` does,
    /// and throws as it does when it cannot be.
    std::optional<T> Value() const {
        if (Failed()) std::rethrow_exception(Exception());
        if (!Current().has_value()) return std::nullopt;
        if constexpr (std::is_same_v<T, std::any>)
            return std::optional<T>(std::in_place, Current());
        else
            return Convert::To<T>(Current());
    }

    /// Lets go of the routines that are under way.
    void Dispose() { Reset(); }
};

/// Runs a given routine. With `ifDropOut`, a failure goes to that instead of being recorded, and
/// the sequence goes on with the routine that awaited the failed one.
template <class T>
class SeqWrap : public SequenceOf<T> {
public:
    explicit SeqWrap(Engine::Routine enumerator, std::function<void(std::exception_ptr)> ifDropOut = {})
        : enumerator(Sequence::Share(std::move(enumerator))), ifDropOut(std::move(ifDropOut)) {}

private:
    Sequence::RoutinePtr Enumerator() override { return enumerator; }
    void OnException(std::exception_ptr e) override { ifDropOut ? ifDropOut(e) : Sequence::OnException(e); }

    Sequence::RoutinePtr enumerator;
    std::function<void(std::exception_ptr)> ifDropOut;
};

using SequenceWrap = SeqWrap<std::any>;

class WaitForFrame : public Sequence {
public:
    explicit WaitForFrame(int frames) : frames(frames) {}

private:
    RoutinePtr Enumerator() override;

    int frames;
};

/// Lasts until the engine has seen one of its waits through.
class YieldInstructionSequence : public Sequence {
public:
    explicit YieldInstructionSequence(Engine::Wait wait) : yieldInstruction(std::move(wait)) {}
    const Engine::Wait& YieldInstruction() const { return yieldInstruction; }

private:
    RoutinePtr Enumerator() override;

    Engine::Wait yieldInstruction;
};

/// Runs its elements one after another, and fails with the first that fails.
class ChainSequence : public Sequence {
public:
    explicit ChainSequence(std::vector<SequencePtr> sequences) : sequences(std::move(sequences)) {}
    bool TryContinue() override;

private:
    RoutinePtr Enumerator() override { return Share(RunInTurn()); }
    void OnException(std::exception_ptr e) override;
    Engine::Routine RunInTurn();

    std::vector<SequencePtr> sequences;
    SequencePtr runningSequence;
};

/// Runs its elements side by side. When one fails, it cancels the others and fails too.
class MultiSequence : public Sequence {
public:
    explicit MultiSequence(std::vector<SequencePtr> sequences) : sequences(std::move(sequences)) {}
    bool TryContinue() override;

    /// Steps this sequence until any element is done, and then cancels the others.
    Engine::Routine WaitOne();

private:
    RoutinePtr Enumerator() override { return Share(RunTogether()); }
    void OnException(std::exception_ptr e) override;
    Engine::Routine RunTogether();
    void CancelElements();

    std::vector<SequencePtr> sequences;
};

} // namespace Korvane
