#pragma once

#include "core/Zor.h"
#include "engine/scene/Component.h"

namespace Zor {

/// Brings up the services of the whole run as it wakes, and decides whether this device gets the
/// full log. Nothing that it leaves behind needs it afterwards.
class Bootstrap : public Component {
public:
    bool preloadAds = true;
    bool preloadAnalytics = true;
    bool preloadInAppReview = true;
    bool preloadCloudMessaging = true;
    bool preloadRemoteConfig = true;

    static void OnBeforeFirstScene();

    void PreloadApi();
    void Init() { PreloadApi(); }
    void AwakeApi() { PreloadApi(); }

    /// Each does nothing while its switch is off.
    void PreloadRemoteConfig();
    void PreloadCloudMessaging();
    void PreloadAnalytics();
    void PreloadAds();
    void PreloadInAppReview();

    static void RequestGAID();
    /// For the rest of the run.
    static void TurnOnFullLog();

private:
    void Awake() override;
};

} // namespace Zor
