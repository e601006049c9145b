#pragma once

#include "engine/scene/Scenes.h"
#include "shell/ScreenName.h"
#include "shell/loading/LoadingProgressBar.h"

namespace Zor {

/// Runs the first scene: loads the home scene behind the logo and a bar, holds the switch a while
/// for an app-open ad, and leaves the transition overlay up for `AOAOpenTrigger` to remove.
class FirstLoading : public Component {
public:
    /// Optional: without it, the overlay's bar is used.
    Ref<LoadingProgressBar> loadingProgress;
    /// Activated once the logo has had its time.
    std::vector<Ref<Node>> delayActiveObjects;
    int nextSceneIdx = SceneIndex::kHome;
    int nextSceneIdx_FirstInstall = SceneIndex::kHome;
    /// Game time: for the logo, and after it the longest wait for the ad.
    float logoDuration = 2;
    float timeout = 6;

    bool WaitingForAOA() const;

private:
    void Awake() override;
    void Start() override;

    Routine LoadYourAsyncScene();
    Routine Hold();
    Routine Fill();
    void End();
    void ShowAmount(float shown);
    float TimerSeconds() const;
    static Routine IEShowAOA();

    std::shared_ptr<SceneLoad> asyncLoad;
    double createdAt = 0;
    /// The made-up progress, which moves steadily whatever the real load does.
    float amount = 0;
};

/// Brings the logo on each time its node becomes active, in game time.
class SplashLogoLoading : public Component {
public:
    Ref<Ui::Image> logo;
    bool zoomIn = true;
    float zoomInFrom = 0.5f;
    float zoonInDuration = 1.5f;
    /// The punch and the fade-out follow the zoom, and need it.
    bool punchZoom = false;
    float punchZoomBonus = 0.3f;
    float punchZoomDuration = 0.3f;
    float fadeInDuration = 0.3f;
    bool fadeOut = true;
    float fadeOutDuration = 0.3f;
    float fadeOutDelay = 0.2f;

private:
    void OnEnable() override;
    void OnZoomedIn();
};

void BuildFirstLoadingScene(Node& scene);

} // namespace Zor
