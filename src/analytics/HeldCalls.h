#pragma once

#include "engine/base/Signal.h"

#include <string>

namespace Zor {

/// Calls that wait, in order, for a service that may never become ready. It takes no lock.
class HeldCalls {
public:
    /// Beyond this many, further calls are dropped; the first drop writes an error line.
    static constexpr std::size_t kCapacity = 5000;

    /// `logTag` starts that line: "[ADJUST] ".
    explicit HeldCalls(std::string logTag) : logTag(std::move(logTag)) {}

    bool IsOpen() const { return open; }

    /// Runs `call` now if the service is ready, and otherwise holds it.
    void RunOrHold(Engine::Action call);

    /// The service is ready: runs the held calls, in order. One that throws is logged, and the
    /// others still run.
    void Open();

    /// The same, but hands the held calls over in place of running them.
    std::vector<Engine::Action> OpenAndTake();

protected:
    const std::string logTag;

private:
    std::vector<Engine::Action> calls;
    bool open = false;
    bool dropped = false;
};

/// Held calls that each write a debug line when their turn comes, and stop there in the editor.
class SdkCalls : public HeldCalls {
public:
    using HeldCalls::HeldCalls;

    void Send(const std::string& debugLine, Engine::Action call);
};

} // namespace Zor
