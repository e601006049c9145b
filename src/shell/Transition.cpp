/*
 * Covers the screen, switches scenes behind the cover and uncovers it again. Every way to load
 * ends in `CoverAndLoad`, which starts the load only once the fade in has finished. A routine then
 * follows the load frame by frame and either fades out or leaves the overlay up. Whether a fade
 * has anything to do is judged from the frame's active flag and `fadeState`, so both must be kept
 * in step with what is on screen.
 */
#include "shell/Transition.h"

#include "ads/AdsManager.h"
#include "art/Layer.h"
#include "core/Excutor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "shell/loading/LoadingLook.h"
#include "shell/notifications/PushNotifications.h"

namespace Zor {
namespace {

constexpr float kNotificationsPreloadDelay = 1;

Action Then(Action first, Action second) {
    return [first = std::move(first), second = std::move(second)] {
        Call(first);
        Call(second);
    };
}

void StartNotifications() {
    const auto notifications = Api::Notifications::PushNotifications::Instance();
    Excutor::Schedule([notifications] { notifications->Preload(); }, kNotificationsPreloadDelay);
}

} // namespace

void Transition::Build(Node& node) {
    Ui::MakeCanvas(node, Art::Layer::kTransition);
    auto& overlay = node.Add<Transition>();
    Node& frame = Ui::AddRect(node, "MainFrame").Owner();
    overlay.mainFrame = frame;
    Ui::Image& backdrop = LoadingLook::AddBackdrop(frame);
    overlay.logo = LoadingLook::AddLogo(frame);
    // The backdrop comes first because the first image carries the completion, and the logo can be
    // switched off, which would leave a fade without an end.
    overlay.fadeImages = {backdrop, overlay.logo};
    overlay.loadingProgressBar = LoadingLook::AddBar(frame);
    overlay.loadingProgressBar->SetAlpha(0);
    // The overlay must begin hidden: `FadeIn` takes an active frame as already covered and would
    // run its callbacks without fading.
    overlay.Hide();
}

void Transition::FadeImages(std::optional<float> from, float to, float duration, const Action& onStepUpdate,
                            const Action& onComplete) {
    for (const Ref<Ui::Image>& image : fadeImages) {
        if (!image) continue;
        // Killed before the active test, so that a hidden image does not keep an old fade running
        // either.
        Tweens::Kill(*image);
        if (!image->Owner().IsActive()) continue;
        // With no duration the image starts at the target, so `from` does not flash up for a
        // frame.
        if (from) image->color.a = duration > 0 ? *from : to;
        Tween fade = Tweens::Fade(*image, to, duration).SetRealTime().OnStepComplete(onStepUpdate);
        // Attached to one image only, so the completion runs once and not once per image. The
        // comparison of addresses works because `image` is a reference into the vector.
        if (&image == &fadeImages.front()) fade.OnComplete(onComplete);
    }
}

void Transition::FadeIn(Action onFinished, Action onStepUpdate, float from, float to, float duration) {
    if (IsShowing() || fadeState == FadeState::FadeIn) return Then(onStepUpdate, onFinished)();

    Logs::Log("[Transition] Fadein");
    fadeState = FadeState::FadeIn;
    // Has to come before `FadeImages`, which skips images that are not active. Inside an inactive
    // frame it would skip them all, and `onFinished` would never run.
    mainFrame->SetActive(true);
    if (logo) {
        // Clears what an earlier animation of the logo may have left, both on the image and on its
        // node.
        Tweens::Kill(*logo);
        Tweens::Kill(logo->Owner());
        logo->Owner().SetLocalScale(1);
        logo->color = kWhite;
    }
    FadeImages(from, to, duration, onStepUpdate, [this, onFinished] {
        fadeState = FadeState::None;
        Call(onFinished);
    });
    loadingProgressBar->FadeIn(duration);
}

void Transition::FadeOut(Action onFinished, Action onStepUpdate, float from, float to, float duration) {
    if (!IsShowing() || fadeState == FadeState::FadeOut) return Then(onStepUpdate, onFinished)();

    Logs::Log("[Transition] Fadeout");
    fadeState = FadeState::FadeOut;
    // The default `from` of 1 is passed on as no start value. If a fade in was cut short at alpha
    // 0.4, the fade out goes on from 0.4 and does not jump to 1 first.
    FadeImages(from == 1 ? std::nullopt : std::optional(from), to, duration, onStepUpdate,
               [this, onFinished] {
                   fadeState = FadeState::None;
                   // A callback that throws must not leave an invisible overlay that swallows every tap.
                   Log::Guard([&] { Call(onFinished); });
                   Hide();
               });
    loadingProgressBar->FadeOut(duration);
}

void Transition::LoadScene(int buildIndex, bool fadeOutOnComplete, bool showProgress, bool showLogo,
                           Action onComplete) {
    // The notifications start after the caller's own callback, and only while they are not yet
    // initialized, so later visits to the home scene skip this.
    if (buildIndex == SceneIndex::kHome && !Api::Notifications::PushNotifications::Initialized())
        onComplete = Then(onComplete, StartNotifications);
    CoverAndLoad([buildIndex] { return Scenes::LoadAsync(buildIndex); }, fadeOutOnComplete, showProgress,
                 showLogo, std::move(onComplete));
}

void Transition::LoadScene(std::string sceneName, bool fadeOutOnComplete, bool showProgress, bool showLogo,
                           Action onComplete) {
    CoverAndLoad([sceneName] { return Scenes::LoadAsync(sceneName); }, fadeOutOnComplete, showProgress,
                 showLogo, std::move(onComplete));
}

void Transition::LoadCurrentScene(bool fadeOut, bool showProgress, bool showLogo, Action onComplete,
                                  bool reloadBanner) {
    // The old banner goes at once, before the cover is up; the new one is requested only when the
    // load completes.
    if (reloadBanner) {
        AdsManager::Instance()->DestroyBanner();
        onComplete = Then(onComplete, [] { AdsManager::Instance()->ShowBanner(""); });
    }
    LoadScene(Scenes::ActiveIndex(), fadeOut, showProgress, showLogo, std::move(onComplete));
}

void Transition::LoadSceneWithBanner(int buildIndex, ScreenName arrives) {
    AdsManager::Instance()->DestroyBanner();
    LoadScene(buildIndex, true, true, true,
              [arrives] { AdsManager::Instance()->ShowBanner(LowerName(arrives)); });
}

void Transition::CoverAndLoad(LoadStarter start, bool fadeOut, bool showProgress, bool showLogo,
                              Action onComplete) {
    // Bar and logo are set before the fade: the bar would otherwise show the last load's value,
    // and the logo's active state decides whether it is faded at all.
    if (showProgress) ShowProgress(0);
    ShowLogo(showLogo);
    // The parameters are captured by copy, since this runs after the function has returned.
    FadeIn([=, this] { StartRoutine(FollowLoad(start(), showProgress, fadeOut, onComplete)); });
}

Routine Transition::FollowLoad(std::shared_ptr<SceneLoad> load, bool showProgress, bool fadeOut,
                               Action onComplete) {
    if (!load) {
        // The engine has reported the unknown scene; the player gets the old one back.
        FadeOut();
        // `onComplete` is not called on this path, because no new scene has arrived.
        co_return;
    }
    while (!load->IsDone()) {
        if (showProgress) ShowProgress(load->Progress());
        co_await Wait::NextFrame();
    }
    // With a fade out, `onComplete` waits until the overlay has faded; without one it runs at
    // once, under the overlay.
    if (fadeOut)
        FadeOut(onComplete);
    else
        Call(onComplete);
}

void Transition::ShowProgress(float progress, bool showText) {
    loadingProgressBar->SetProgress(progress, showText);
}

void Transition::HideProgress() {
    loadingProgressBar->Hide();
}

void Transition::ShowLogo(bool show) {
    // A logo without a sprite stays hidden even when it is asked for.
    if (logo) logo->Owner().SetActive(show && logo->sprite);
}

void Transition::SetLogoImage(const Ui::Sprite& sprite) {
    if (!logo) return;
    logo->Owner().SetActive(bool(sprite));
    // An empty sprite only hides the logo. The former sprite is kept, so `ShowLogo(true)` can
    // bring it back.
    if (sprite) logo->sprite = sprite;
}

void Transition::Hide() {
    mainFrame->SetActive(false);
    HideProgress();
}

} // namespace Zor
