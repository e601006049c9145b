/*
 * Keeps two widgets in step with the ad layer: a rectangle that takes the banner's height, and a
 * button that responds only while a reward video is ready. Both connect in `Start` and disconnect
 * when destroyed.
 */
#include "shell/ads/AdWidgets.h"

#include "ads/AdsManager.h"
#include "shell/SafeArea.h"
#include "widgets/NoticeText.h"

#include <fmt/format.h>

using namespace Zor;

void BannerAdListener::Start() {
    AdsManager& ads = *AdsManager::Instance();
    ads.onBannerHeightChanged.Connect(*this, std::bind_front(&BannerAdListener::OnBannerHeightChanged, this));
    // The signal tells only of changes from now on, so the present height is applied by hand. The
    // mediation serves just the log here.
    OnBannerHeightChanged(Mediation::admob, ads.GetBannerHeight());
}

void BannerAdListener::OnDestroy() {
    if (AdsManager::Initialized()) AdsManager::Instance()->onBannerHeightChanged.Disconnect(*this);
}

void BannerAdListener::OnBannerHeightChanged(Mediation mediation, float height) {
    Logs::Log(fmt::format("OnBannerHeightChanged mediation={0} height={1}", ToString(mediation), height));
    const float applied = SafeArea::CanvasRatio() * height;
    // The bonus is added only to a visible banner, so no strip remains without one. Height 100 at
    // ratio 1.25 with a bonus of 20 gives 145.
    myRect->SetSizeDelta({myRect->SizeDelta().x, applied > 0 ? applied + bonusDelta : applied});
}

void RewardAdButton::Awake() {
    button = Owner().Get<Ui::Button>();
    button->onClick.Connect(*this, [this] { TurnOffIfAdNotReady(); });
    // The mask is active while the button is off, so a tap then gets a notice in place of silence.
    if (disableMask) disableMask->onClick.Connect(*this, ShowNoticeAdNotReady);
}

void RewardAdButton::Start() {
    if (AdsManager::Initialized()) {
        AdsManager& ads = *AdsManager::Instance();
        ads.onRewardVideoAvailable.Connect(*this, [this] { TurnOnInteractable(); });
        // Returns early so that the switch-off below does not undo it. If no video is ready yet,
        // the signal turns the button on later.
        if (ads.HasRewardVideo()) return TurnOnInteractable();
    } else {
        Log::Info("Ads is not initialize. You should preload ads first.");
    }
    if (autoTurnOffAtFirst) TurnOffInteractable();
}

void RewardAdButton::OnDestroy() {
    if (AdsManager::Initialized()) AdsManager::Instance()->onRewardVideoAvailable.Disconnect(*this);
}

void RewardAdButton::SetEnable(bool interactable) {
    if (!Owner().IsActive()) return;
    button->interactable = interactable;
    if (disableMask) disableMask->Owner().SetActive(!interactable);
    if (arrowImg && !interactable) arrowImg->Owner().SetActive(false);
}

void RewardAdButton::TurnOffIfAdNotReady() {
    if (!AdsManager::Instance()->HasRewardVideo()) TurnOffInteractable();
}

void RewardAdButton::ShowNoticeAdNotReady() {
    NoticeText::Instance()->ShowNotice("AD NOT AVAILABLE!");
}
