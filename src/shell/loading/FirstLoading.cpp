/*
 * Leads from the first scene to the next in one routine: the load starts with its activation held
 * back, the logo gets its time, a made-up progress runs while waiting, the bar fills up, and End
 * hands over. Hold and Fill share `amount` and draw it through ShowAmount, on this scene's bar or
 * on the overlay's. End puts the overlay up before it allows the activation, and the static
 * IEShowAOA carries on after the switch. The logo's entrance and the building of the scene come
 * last.
 */
#include "shell/loading/FirstLoading.h"

#include "ads/AdsManager.h"
#include "analytics/Tracking.h"
#include "core/Excutor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "player/UserData.h"
#include "shell/Transition.h"
#include "shell/ads/AOAOpenTrigger.h"
#include "shell/loading/LoadingLook.h"
#include "widgets/SFX.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Zor {

constexpr float kFillSeconds = 0.1f;

bool FirstLoading::WaitingForAOA() const {
    return !AdsManager::Instance()->HasAOA() && AOAOpenTrigger::IsEnabledForThisRun();
}

void FirstLoading::Awake() {
    createdAt = Time::Real();
    // Setting the timeout to 0 is the signal that ends the wait for the ad in Hold. By default it
    // comes 6 + 2 = 8 seconds after Awake, which leaves the ad 6 seconds once the logo is done.
    if (timeout > 0) CallLater("Timeout", timeout + logoDuration, [this] { timeout = 0; });
}

void FirstLoading::Start() {
    Tracking::Instance()->LogLoadingStart();
    StartRoutine(LoadYourAsyncScene());
}

float FirstLoading::TimerSeconds() const {
    // Rounds down to whole milliseconds: 3.14159 becomes 3.141.
    return float(std::floor((Time::Real() - createdAt) * 1000) / 1000);
}

Routine FirstLoading::LoadYourAsyncScene() {
    asyncLoad = Scenes::LoadAsync(UserData::FirstInstall() ? nextSceneIdx_FirstInstall : nextSceneIdx);
    if (!asyncLoad) co_return;
    // Keeps the new scene from taking over as soon as it is loaded; End lifts this.
    asyncLoad->SetAllowActivation(false);
    if (logoDuration > 0) co_await Wait::Seconds(logoDuration);

    if (!loadingProgress) {
        Transition::Instance()->ShowProgress(0);
        Transition::Instance()->FadeIn();
    }
    for (const Ref<Node>& node : delayActiveObjects)
        if (node) node->SetActive(true);

    co_await Hold();
    co_await Fill();
    End();
}

Routine FirstLoading::Hold() {
    amount = loadingProgress ? loadingProgress->CurrentProgress() : 0;
    // Fixed before the loop, because the timer sets `timeout` to 0 while the loop may still run. A
    // timeout of 6 gives 1 / 5 = 0.2 per second; a timeout of 1 would divide by zero and gets the
    // rate 1 instead.
    const float rate = timeout == 1 ? 1 : 1 / (timeout - 1);
    bool reported = false;
    // The load must be ready in any case, while the ad is waited for only until the timeout has
    // run out.
    while (asyncLoad->Progress() < SceneLoad::kReady || (timeout > 0 && WaitingForAOA())) {
        amount += rate * Time::Delta();
        // Only the shown value is capped. `amount` itself goes on growing, and can be past 1 when
        // the loop ends.
        ShowAmount(std::clamp(amount, 0.f, SceneLoad::kReady));
        // Reported at most once, on the first pass that finds the load ready while the loop still
        // runs.
        if (asyncLoad->Progress() >= SceneLoad::kReady && !std::exchange(reported, true))
            Tracking::Instance()->LogLoadingAsyncEnd(TimerSeconds(), int(amount * 100));
        co_await Wait::NextFrame();
    }
}

Routine FirstLoading::Fill() {
    if (loadingProgress) {
        loadingProgress->DoFill(1, kFillSeconds);
        // The tween runs by itself, so this waits out its length before End takes the bar away.
        co_await Wait::Seconds(kFillSeconds);
        co_return;
    }
    // Covers what is left in the fixed time: from 0.4 the rate is 0.6 / 0.1 = 6 per second. If
    // Hold has left `amount` at 1 or more, the loop does not run at all.
    const float rate = (1 - amount) / kFillSeconds;
    while (amount < 1) {
        amount += rate * Time::Delta();
        ShowAmount(amount);
        co_await Wait::NextFrame();
    }
}

void FirstLoading::ShowAmount(float shown) {
    if (loadingProgress)
        loadingProgress->SetProgress(shown, true);
    else
        Transition::Instance()->ShowProgress(shown);
}

void FirstLoading::End() {
    Logs::Log(fmt::format("Loading end: waitingAOA={0}, totalLoadingTime = {1}", WaitingForAOA(),
                          float(Time::Now())));
    Transition& overlay = *Transition::Instance();
    // The overlay is not up yet when this scene's own bar was used. It then takes over with a full
    // bar, so that the progress does not seem to drop at the switch.
    if (!overlay.IsShowing()) {
        Logs::Log("End with fake Transition mask with full progress");
        if (loadingProgress) loadingProgress->Hide();
        overlay.ShowProgress(1);
        overlay.FadeIn({}, {}, 0, 1, 0);
    }
    Tracking::Instance()->LogLoadingEnd(TimerSeconds());
    // Static and without use of any member, so the routine does not depend on this component,
    // which belongs to the scene being left. The timer started next is stopped there, and so
    // measures the way into the new scene.
    Excutor::Schedule(IEShowAOA());
    Tracking::Instance()->StartTimer();
    asyncLoad->SetAllowActivation(true);
}

Routine FirstLoading::IEShowAOA() {
    while (Scenes::ActiveIndex() <= SceneIndex::kFirstLoading)
        co_await Wait::NextFrame();
    co_await Wait::NextFrame();

    Tracking& tracking = *Tracking::Instance();
    tracking.StopTimer();
    tracking.LogEnterHomeScene(tracking.TimerSeconds());
    if (const Ref<SFX> sound = SFX::Instance()) sound->Preload();
    // A trigger that the new scene brings along is used as it is. Otherwise one is created, since
    // the overlay would stay up with nothing to remove it.
    if (Scenes::Find<AOAOpenTrigger>()) co_return;
    Node::Create("AOAOpenTrigger").Add<AOAOpenTrigger>();
    Logs::Log("<color=magenta>Force add AOAOpenTrigger</color>");
}

void SplashLogoLoading::OnEnable() {
    if (!logo) return;
    logo->Owner().SetActive(true);
    logo->color.a = 0;
    Tweens::Fade(*logo, 1, fadeInDuration);
    if (!zoomIn) return;
    logo->Owner().SetLocalScale(zoomInFrom);
    // The fade and the zoom start together, and only the end of the zoom leads on to the punch and
    // the fade-out. WhileAlive ties the callback to this component, whose members it uses.
    Tweens::Scale(logo->Owner(), 1, zoonInDuration).OnComplete(WhileAlive([this] { OnZoomedIn(); }));
}

void SplashLogoLoading::OnZoomedIn() {
    if (punchZoom)
        Tweens::PunchScale(logo->Owner(), {punchZoomBonus, punchZoomBonus, 0}, punchZoomDuration, 1, 1)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    if (fadeOut) Tweens::Fade(*logo, 0, fadeOutDuration).SetDelay(fadeOutDelay);
}

void BuildFirstLoadingScene(Node& scene) {
    Node& canvas = Ui::MakeCanvas(scene.AddChild("Canvas")).Owner();
    LoadingLook::AddBackdrop(canvas);

    auto& splash = canvas.Add<SplashLogoLoading>();
    splash.logo = LoadingLook::AddLogo(canvas);
    // The logo stays, since the overlay that takes over shows it in the same place.
    splash.fadeOut = false;

    auto& loading = scene.AddChild("FirstLoading").Add<FirstLoading>();
    loading.loadingProgress = LoadingLook::AddBar(canvas);
    // Starts switched off and is listed for delayed activation, so the bar appears only after the
    // logo's time.
    loading.loadingProgress->Owner().SetActive(false);
    loading.delayActiveObjects = {loading.loadingProgress->Owner()};
}

} // namespace Zor
