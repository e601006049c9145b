/*
 * Uncovers a scene when its trigger wakes, after an app-open ad if this is the first trigger of
 * the run and one is allowed and at hand. The home banner is requested once the overlay has faded
 * out.
 */
#include "shell/ads/AOAOpenTrigger.h"

#include "ads/AdsManager.h"
#include "core/Excutor.h"
#include "player/UserData.h"
#include "shell/Transition.h"

namespace Zor {
namespace {

using ShowBannerType = AOAOpenTrigger::ShowBannerType;

struct Shared {
    bool firstSession = true;
};

void ShowHomeBanner() {
    AdsManager::Instance()->ShowBanner(LowerName(ScreenName::Home));
}

void FadeOutForAOA(ShowBannerType showBanner) {
    Transition::Instance()->FadeOut([showBanner] {
        if (showBanner != ShowBannerType::NotShow) ShowHomeBanner();
    });
}

// For later triggers of the run: only `EveryReload` renews the banner, while `AfterAoaOnly` leaves
// it alone.
void FadeOut(ShowBannerType showBanner) {
    Transition::Instance()->FadeOut([showBanner] {
        if (showBanner != ShowBannerType::EveryReload) return;
        AdsManager::Instance()->DestroyBanner();
        ShowHomeBanner();
    });
}

} // namespace

bool AOAOpenTrigger::CanShowAoaFirstInstall() {
    return UserData::FirstInstall() && AdsManager::Instance()->AoaOpenFirstInstallEnable();
}

bool AOAOpenTrigger::CanShowAoaAppOpen() {
    return !UserData::FirstInstall() && AdsManager::Instance()->AoaOpenEnable();
}

void AOAOpenTrigger::Awake() {
    // The exchange yields true once per run and clears the flag in the same step.
    if (!std::exchange(PerRun<Shared>().firstSession, false)) return FadeOut(showBanner);
    if (!IsEnabledForThisRun() || !AdsManager::Instance()->HasAOA()) return FadeOutForAOA(showBanner);

    // Captures copies and not `this`, so the callback does not depend on the component still being
    // there.
    AdsManager::Instance()->ShowAOA("AppOpen", [delay = delayFadeoutAfterAOA, showBanner = showBanner] {
        if (delay > 0)
            Excutor::Schedule([showBanner] { FadeOutForAOA(showBanner); }, delay);
        else
            FadeOutForAOA(showBanner);
    });
}

} // namespace Zor
