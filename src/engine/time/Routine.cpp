/*
 * Steps a coroutine by hand: each step clears what the last suspension left in the promise,
 * resumes, and leaves a new wait, nested routine or value for the caller to collect.
 */
#include "engine/time/Routine.h"

namespace Engine {

bool Routine::Step() {
    if (!handle || handle.done()) return false;
    promise_type& promise = handle.promise();
    promise.wait.reset();
    promise.nested = {};
    promise.value.reset();
    handle.resume();
    // The exchange empties the stored error, so it is thrown only once.
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    return !handle.done();
}

const std::optional<Wait>& Routine::CurrentWait() const {
    return handle.promise().wait;
}

Routine Routine::TakeNested() {
    return std::move(handle.promise().nested);
}

const std::any& Routine::CurrentValue() const {
    return handle.promise().value;
}

} // namespace Engine
