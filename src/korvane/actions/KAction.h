#pragma once

#include "korvane/base/Basics.h"

#include <chrono>
#include <memory>

/// Background work as objects that compose: a start action holds the work, a chain action wraps
/// one and adds a condition, and an end action wraps one and repeats it. Actions are owned by
/// `std::shared_ptr`. Any thread.
namespace Korvane {

class KAction : public std::enable_shared_from_this<KAction> {
public:
    virtual ~KAction() = default;

    /// Starts the dispatcher, which looks at one scheduled action a frame: it goes to a worker if
    /// it can run, and else to the back of the queue.
    static void InitKAction();

    /// The failure that the action ended with, if any.
    virtual std::exception_ptr Exception() const = 0;
    /// Once this reads true, so does everything that the run wrote.
    virtual bool Done() const = 0;

    void Schedule();
    /// Takes the action out of the queue. A run that has begun goes on.
    virtual void Cancel();

    /// Runs on the calling thread.
    virtual void Invoke() = 0;
    virtual bool CanInvoke() const = 0;
};

/// An action that another may wrap.
class ContinuableAction : public KAction {};

template <class T>
class IResult {
public:
    virtual ~IResult() = default;
    /// Read it once the action is done.
    virtual T Result() const = 0;
};

/// A failure that one thread records and others poll.
class SharedFailure {
public:
    std::exception_ptr Get() const;
    void Set(std::exception_ptr failure);

private:
    mutable std::mutex mutex;
    std::exception_ptr failure;
};

class StartAction : public ContinuableAction {
public:
    std::exception_ptr Exception() const override { return exception.Get(); }
    bool Done() const override { return isDone; }
    bool CanInvoke() const override { return true; }

protected:
    /// Runs `work`, and is then either done or holds the failure.
    void Record(const Action& work);

    SharedFailure exception;
    std::atomic<bool> isDone = false;
};

template <class T>
class StartActionOf : public StartAction, public IResult<T> {
public:
    T Result() const override { return result; }
    T InvokeAndGet() {
        Invoke();
        return result;
    }

protected:
    T result{};
};

/// Runs a callback, and keeps its failure.
class UnitAction : public StartAction {
public:
    explicit UnitAction(Action action) : action(std::move(action)) {}
    void Invoke() override { Record(action); }

private:
    Action action;
};

/// Runs a callback that has a result. Its failure reaches the caller.
template <class T>
class UnitActionOf : public StartActionOf<T> {
public:
    explicit UnitActionOf(std::function<T()> action) : action(std::move(action)) {}
    void Invoke() override {
        this->result = action();
        this->isDone = true;
    }

private:
    std::function<T()> action;
};

/// What a chain or end action wraps: another action, or a callback, which becomes a unit action.
struct Wrapped {
    template <std::derived_from<ContinuableAction> Base>
    Wrapped(std::shared_ptr<Base> base) : action(std::move(base)) {}

    template <std::invocable Callback>
    Wrapped(Callback callback) {
        using Result = std::invoke_result_t<Callback>;
        if constexpr (std::is_void_v<Result>)
            action = std::make_shared<UnitAction>(std::move(callback));
        else
            action = std::make_shared<UnitActionOf<Result>>(std::move(callback));
    }

    std::shared_ptr<ContinuableAction> action;
};

/// Answers everything as its base action does.
template <class Kind>
class FollowAction : public Kind {
public:
    explicit FollowAction(Wrapped base) : baseAction(std::move(base.action)) {}

    std::exception_ptr Exception() const override { return baseAction->Exception(); }
    bool Done() const override { return baseAction->Done(); }
    void Invoke() override { baseAction->Invoke(); }
    bool CanInvoke() const override { return baseAction->CanInvoke(); }

protected:
    const std::shared_ptr<ContinuableAction> baseAction;
};

using EndAction = FollowAction<KAction>;

class ChainAction : public FollowAction<ContinuableAction> {
public:
    using FollowAction::FollowAction;

    /// Takes both this action and its base out of the queue.
    void Cancel() override;

protected:
    /// Blocks until `condition` holds. Throws when the application quits first.
    static void WaitUntil(const std::function<bool()>& condition);
};

/// A chain action with its base's result. A base without one throws `std::bad_cast`.
template <class Chain, class T>
class ChainActionOf : public Chain, public IResult<T> {
public:
    using Chain::Chain;

    T Result() const override { return dynamic_cast<const IResult<T>&>(*this->baseAction).Result(); }

    /// Runs on the calling thread if it can run now.
    virtual std::optional<T> TryInvoke() {
        if (!this->CanInvoke()) return std::nullopt;
        this->Invoke();
        return Result();
    }
};

/// Cannot run until `delayTime` after its construction.
class DelayAction : public ChainAction {
public:
    DelayAction(Wrapped base, std::chrono::duration<double> delayTime);
    bool CanInvoke() const override;

private:
    const std::int64_t createTime;
    const std::chrono::duration<double, std::milli> delayTime;
};

template <class T>
using DelayActionOf = ChainActionOf<DelayAction, T>;

/// Cannot run until the SDK has started.
class WaitInit : public ChainAction {
public:
    using ChainAction::ChainAction;
    bool CanInvoke() const override;
};

template <class T>
class WaitInitOf : public ChainActionOf<WaitInit, T> {
public:
    using ChainActionOf<WaitInit, T>::ChainActionOf;

    /// Blocks until it can run. Not for the main thread, on which the start-up runs.
    T InvokeAndGet() {
        this->WaitUntil([this] { return this->CanInvoke(); });
        this->Invoke();
        return this->Result();
    }
};

/// Is due at once, and schedules itself again for every further run until it is cancelled.
class PeriodicAction : public EndAction {
public:
    PeriodicAction(Wrapped base, std::chrono::milliseconds timeSpan);

    /// A change holds from the next run.
    std::chrono::milliseconds TimeSpan() const { return timeSpan; }
    void SetTimeSpan(std::chrono::milliseconds value) { timeSpan = value; }

    void Cancel() override;
    bool CanInvoke() const override;

protected:
    void ScheduleNextRun();

    std::atomic<bool> cancel = false;

private:
    std::atomic<std::int64_t> invokableTime;
    std::atomic<std::chrono::milliseconds> timeSpan;
};

/// Pauses from the end of one run to the start of the next, so runs never overlap.
class RepeatAction : public PeriodicAction {
public:
    using PeriodicAction::PeriodicAction;
    void Invoke() override;
};

/// Starts its runs a span apart, however long each takes.
class ScheduleAction : public PeriodicAction {
public:
    using PeriodicAction::PeriodicAction;
    void Invoke() override;
};

} // namespace Korvane
