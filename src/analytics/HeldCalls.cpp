/*
 * Queues calls until their service is ready, then releases them in order; from then on a call runs
 * as soon as it is made.
 */
#include "analytics/HeldCalls.h"

#include "core/Zor.h"
#include "engine/base/Log.h"

namespace Zor {

void HeldCalls::RunOrHold(Action call) {
    if (open)
        call();
    else if (calls.size() < kCapacity)
        calls.push_back(std::move(call));
    else if (!std::exchange(dropped, true))
        Logs::LogError(logTag + "Still not ready after " + std::to_string(kCapacity) +
                       " calls: further ones are dropped.");
}

void HeldCalls::Open() {
    // A call that throws is logged, and costs none of those behind it.
    for (const Action& call : OpenAndTake())
        Engine::Log::Guard(call);
}

std::vector<Action> HeldCalls::OpenAndTake() {
    // Set before the held calls run, so that a call made by one of them runs at once and doesn't
    // join a queue already taken.
    open = true;
    return std::exchange(calls, {});
}

void SdkCalls::Send(const std::string& debugLine, Action call) {
    RunOrHold([line = logTag + debugLine, call = std::move(call)] {
        Logs::Log(line);
        if (!ZorConfig::IsEditor()) call();
    });
}

} // namespace Zor
