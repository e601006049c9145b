#pragma once

#include "engine/scene/Scenes.h"
#include "shell/ScreenName.h"
#include "shell/loading/LoadingProgressBar.h"
#include "widgets/Resident.h"

namespace Zor {

/// The one scene loader, and the overlay that hides a switch of scenes and swallows taps
/// meanwhile. It fades in real time. A load's `onComplete` outlives the scene that asked for it.
class Transition : public Resident<Transition> {
public:
    enum class FadeState { None, FadeIn, FadeOut };

    static constexpr const char* kMissingTemplate = "Prefab not found at: Resources/";
    static constexpr float kFadeSeconds = 0.3f;
    static void Build(Node& node);

    Ref<Node> mainFrame;
    /// Optional.
    Ref<Ui::Image> logo;
    Ref<LoadingProgressBar> loadingProgressBar;
    /// The first carries the completion of every fade, and must be active.
    std::vector<Ref<Ui::Image>> fadeImages;

    bool IsShowing() const { return mainFrame->ActiveSelf(); }

    /// With nothing to do, these run their callbacks at once. A fade that is cut short by the other
    /// never finishes. Fading out `from` 1 starts at the present alpha.
    void FadeIn(Action onFinished = {}, Action onStepUpdate = {}, float from = 0, float to = 1,
                float duration = kFadeSeconds);
    void FadeOut(Action onFinished = {}, Action onStepUpdate = {}, float from = 1, float to = 0,
                 float duration = kFadeSeconds);

    /// Without `fadeOutOnComplete` the overlay stays up over the new scene.
    void LoadScene(int buildIndex, bool fadeOutOnComplete, bool showProgress = true, bool showLogo = true,
                   Action onComplete = {});
    void LoadScene(std::string sceneName, bool fadeOutOnComplete, bool showProgress = true,
                   bool showLogo = true, Action onComplete = {});
    void LoadCurrentScene(bool fadeOut, bool showProgress = false, bool showLogo = false,
                          Action onComplete = {}, bool reloadBanner = false);
    /// What a screen does to leave: removes the banner, loads with bar and logo, and shows the
    /// banner of the screen that it `arrives` at.
    void LoadSceneWithBanner(int buildIndex, ScreenName arrives);

    void ShowProgress(float progress, bool showText = true);
    void HideProgress();
    void ShowLogo(bool show);
    void SetLogoImage(const Ui::Sprite& sprite);
    void Hide();

private:
    using LoadStarter = std::function<std::shared_ptr<SceneLoad>()>;

    void FadeImages(std::optional<float> from, float to, float duration, const Action& onStepUpdate,
                    const Action& onComplete);
    void CoverAndLoad(LoadStarter start, bool fadeOut, bool showProgress, bool showLogo, Action onComplete);
    Routine FollowLoad(std::shared_ptr<SceneLoad> load, bool showProgress, bool fadeOut, Action onComplete);

    FadeState fadeState = FadeState::None;
};

} // namespace Zor
