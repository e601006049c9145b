#pragma once

#include "core/Singleton.h"

namespace Zor {

/// Freezes the game behind a message while the device is offline, unless remote configuration
/// allows offline play. Without remote configuration it never checks.
class InternetChecking : public SingletonBehaviourDontDestroy<InternetChecking> {
public:
    static constexpr float loopSeconds = 10;

    static void OnBeforeFirstScene() { Instance()->Preload(); }

    bool CanPlayOffline() const { return canPlayOffline; }
    void SetCanPlayOffline(bool value) { canPlayOffline = value; }
    void LoopChecking();

private:
    void OnAwake() override;
    Routine WaitForNetwork();
    void CheckAgainLater();

    bool canPlayOffline = false;
};

} // namespace Zor
