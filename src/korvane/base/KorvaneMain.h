#pragma once

#include "engine/time/Routine.h"
#include "korvane/base/Basics.h"

namespace Korvane {

/// A step of the SDK's start-up. Register it with `KGenerics`.
class IKInit {
public:
    virtual ~IKInit() = default;
    virtual Engine::Routine Init() = 0;
};

namespace KorvaneMain {

/// Starts running the steps, one after another, unless that is under way or done. A step that
/// fails does not hold up the others. Main thread only; the rest is for any thread.
void Init();

ExecState InitState();
void SetInitState(ExecState state);
bool InitComplete();

/// Raised once, on the main thread, after the last step. A later subscriber is never called.
KEvent& OnInitComplete();

} // namespace KorvaneMain

/// The step that only lets a frame pass.
class KorvaneSDKInit : public IKInit {
public:
    Engine::Routine Init() override;
};

} // namespace Korvane
