#pragma once

#include "core/Singleton.h"

namespace Zor {

/// The start gate of everything that talks to Firebase. It opens once the SDK has found its
/// dependencies, and stays shut for the run if it has not.
class ZorFirebaseCore : public SingletonBehaviourDontDestroy<ZorFirebaseCore> {
public:
    bool Available() const { return available; }

    /// Runs `module` once, on the main thread, when the gate is open; never inside this call.
    void InitModule(Action module);

    /// The modules that wait for the gate.
    Signal<> initOnAvailable;

private:
    void OnAwake() override;
    void OnFirebaseAvailable();

    bool available = false;
};

} // namespace Zor
