#pragma once

#include "core/Zor.h"
#include "engine/time/Routine.h"

#include <cstdint>

namespace Zor {

/// The usual waits of a routine: `co_await Yielder::Wait(0.5f)`. A wait is a small value that
/// allocates nothing, so any number of routines can use the same duration at once.
class Yielder {
public:
    static Engine::Wait Wait(float seconds) { return Engine::Wait::Seconds(seconds); }
    static Engine::Wait WaitRealtime(float seconds) { return Engine::Wait::RealSeconds(seconds); }
    static Engine::Wait WaitForMiliseconds(std::uint32_t miliseconds) {
        return Wait(float(miliseconds) / 1000);
    }
    static Engine::Wait WaitForEndOfFrame() { return Engine::Wait::EndOfFrame(); }
    static Engine::Wait WaitForFixedUpdate() { return Engine::Wait::PhysicsStep(); }
};

} // namespace Zor
