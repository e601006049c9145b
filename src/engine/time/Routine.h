#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine {

/// What a routine can wait for: `co_await Wait::Seconds(0.5f)`. Every wait, even of 0 s, resumes
/// in a later frame, except for the two that name their own moment.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, Until, EndOfFrame, PhysicsStep };

    explicit Wait(Kind kind = Kind::Frame, float seconds = 0) : kind(kind), seconds(seconds) {}

    static Wait NextFrame() { return Wait(); }
    static Wait Seconds(float seconds) { return Wait(Kind::Seconds, seconds); }
    static Wait RealSeconds(float seconds) { return Wait(Kind::RealSeconds, seconds); }
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    static Wait PhysicsStep() { return Wait(Kind::PhysicsStep); }

    /// Tests `condition` once a frame.
    template <class Condition>
    static Wait Until(Condition&& condition) {
        static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                      "GCC 12 destroys a closure written inside co_await twice: give it a name first");
        Wait wait(Kind::Until);
        wait.condition = std::forward<Condition>(condition);
        return wait;
    }

    Kind kind;
    float seconds;
    std::function<bool()> condition;
};

/// A resumable routine: a coroutine that may `co_await` a `Wait`, `co_await` another routine
/// (which runs nested, to its end), or `co_yield` a value (which waits one frame).
///
/// It does nothing until a component starts it or someone steps it by hand. It outlives the call
/// that made it, so it takes its parameters by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    explicit operator bool() const { return bool(handle); }

    /// Runs to the next suspension, without honouring the last one. False once the routine has
    /// ended. An exception that leaves the routine ends it and reaches the caller.
    bool Step();

    /// What the last step suspended on: a wait, a routine to run nested, or a yielded value.
    const std::optional<Wait>& CurrentWait() const;
    Routine TakeNested();
    const std::any& CurrentValue() const;

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

struct Routine::promise_type {
    std::optional<Wait> wait;
    Routine nested;
    std::any value;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(const Wait& awaited) {
        wait = awaited;
        return {};
    }
    std::suspend_always await_transform(Routine&& routine) {
        nested = std::move(routine);
        return {};
    }
    template <class Value>
    std::suspend_always yield_value(Value&& yielded) {
        value = std::forward<Value>(yielded);
        return {};
    }
};

} // namespace Engine
