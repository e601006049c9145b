/*
 * Carries out the show calls of the ad manager: gates, mask, choice of network, and callbacks
 * wrapped so that the mask comes down again. A full-screen show runs from `OnShowAdStart` through
 * an adapter to a closing action, and from there through `OnShowAdFinished` to
 * `DelayAdFinishCallback`. Interstitials and rewarded ads ask ironSource first and AdMob second.
 * Banners and rectangles do without the mask. A return to the app can end in a resume ad,
 * depending on the time of the pause and on `PauseInsideApp`.
 */
#include "ads/AdsManager.h"

#include "ads/admob/AdmobMediation.h"
#include "ads/ironsource/ISMediation.h"
#include "core/Events.h"
#include "core/Excutor.h"
#include "engine/storage/Prefs.h"
#include "player/UserData.h"
#include "widgets/LoadingMask.h"
#include "widgets/NoticeText.h"

#include <fmt/format.h>

namespace Zor {
namespace {

using namespace Api::Ads;
using enum AdSlotFormat;

// `isAdShowing` and the mask stay up this long after an ad ends, so an app-open ad asked for
// meanwhile is refused.
constexpr float kReleaseSeconds = 0.15f;
// Wait between the return to the app and the decision on a resume ad. `PauseInsideApp` is read
// after it, so a value set during the wait still counts.
constexpr float kResumeCheckSeconds = 0.2f;
constexpr std::string_view kDebugRemovedAdsKey = "DebugRemovedAds";
constexpr const char* kResumePlacement = "AppResume";

// Lives outside the manager, so the static accessors work without an instance.
struct PauseFlag {
    bool insideApp = false;
};

/// The adapter if it exists; never creates it.
template <class Adapter>
Adapter* Existing() {
    // `Instance` would create the adapter, and ironSource must not start before consent is
    // settled.
    return Adapter::Initialized() ? Adapter::Instance().Get() : nullptr;
}

/// The adapter if it exists and has an ad of that format.
template <class Adapter>
Adapter* Offering(AdSlotFormat format) {
    // An adapter that does not exist yet counts as having no ad, so the caller moves on to the
    // next network.
    Adapter* adapter = Existing<Adapter>();
    return adapter && adapter->Has(format) ? adapter : nullptr;
}

/// Runs the steps in order. A caller's callback that throws must not leave the mask up.
Action InOrder(std::vector<Action> steps) {
    // The steps are copied into the action, so it outlives the caller's locals and can be a step
    // of another `InOrder`. A step may be empty, as `restoreBanner` in `ShowAOA` can be.
    return [steps = std::move(steps)] {
        for (const Action& step : steps)
            Log::Guard([&] { Call(step); });
    };
}

/// Without a text, the mask shows only its spinner.
void ShowMask(const std::optional<std::string>& text = std::nullopt) {
    if (const Ref<LoadingMask> mask = LoadingMask::Instance()) text ? mask->Show(*text) : mask->Show();
}

void HideMask() {
    if (const Ref<LoadingMask> mask = LoadingMask::Instance()) mask->Hide();
}

} // namespace

// Runs before a network is chosen, so each path after it must reach `OnShowAdFinished`; otherwise
// the mask stays up and `ShowAOA` keeps refusing.
void AdsManager::OnShowAdStart() {
    isAdShowing = true;
    ShowMask("ADS");
    Logs::Log("[AdsManager]: OnShowAdStart placement=" + currentPlacement);
}

void AdsManager::OnShowAdFinished() {
    Excutor::Schedule(WhileAlive([this] { DelayAdFinishCallback(); }), kReleaseSeconds);
}

void AdsManager::DelayAdFinishCallback() {
    // Lets one call per show through. An earned reward and the close both schedule this: the first
    // lowers the mask, the second finds the flag already false.
    if (!std::exchange(isAdShowing, false)) return;
    HideMask();
    Logs::Log("[AdsManager]: OnShowAdFinished placement=" + currentPlacement);
}

// `finish` runs the callback and releases the mask; `closing` adds the capping stamp. Without an
// ad just `finish` runs, so a show that came to nothing does not push the next interstitial back.
void AdsManager::ShowInterstitial(Text placement, Action callback, bool forceShow) {
    currentPlacement = placement;
    // Reported ahead of the gates, so a refused call counts as eligible too.
    OnInterEligible();
    // `forceShow` does not lift the removal of ads. A refusal calls back at once, without the
    // mask.
    if (IsRemovedAds() || !(forceShow || (InterCappingReady() && InterPlayTimesReady() && InterLevelReady())))
        return Call(callback);

    OnShowAdStart();
    const Action finish = InOrder({callback, WhileAlive([this] { OnShowAdFinished(); })});
    // Overwrites the stamp from `OnInterDisplayed`, so the capping counts from the close: shown at
    // 100 s and closed at 130 s, a capping of 60 allows the next one at 190 s.
    const Action closing =
        InOrder({finish, WhileAlive([this] { lastInterShowAtTime = float(Time::Now()); })});
    if (auto* ironSource = ISSettings::OrOff().useInterstitialAd ? Offering<ISMediation>(Inter) : nullptr)
        ironSource->ShowInterstitial(placement, closing);
    else if (auto* admob = Offering<AdmobMediation>(Inter))
        admob->ShowInterstitial(placement, closing);
    else
        finish();
}

void AdsManager::ShowRewardVideo(Text placement, Action onSuccess, Action onClosed, bool showMsgAdNotReady) {
    currentPlacement = placement;
    OnRewardVideoEligible();
    ShowRewarded(Reward, std::move(onSuccess), std::move(onClosed), showMsgAdNotReady);
}

void AdsManager::ShowRewardInterstitial(Text placement, Action onSuccess, Action onClosed,
                                        bool showMsgAdNotReady) {
    currentPlacement = placement;
    OnRewardInterEligible();
    ShowRewarded(RewardInter, std::move(onSuccess), std::move(onClosed), showMsgAdNotReady);
}

// Neither the removal of ads nor the capping holds a rewarded ad back. `rewarding` and `closing`
// are separate because an ad may be closed without a reward.
void AdsManager::ShowRewarded(AdSlotFormat format, Action onSuccess, Action onClosed,
                              bool showMsgAdNotReady) {
    OnShowAdStart();
    const Action closing = InOrder({onClosed, WhileAlive([this] {
                                        lastRewardShowAtTime = float(Time::Now());
                                        OnShowAdFinished();
                                    })});
    // Here the reward is granted without an ad. `closing` must still run, because the mask is
    // already up.
    if (ZorConfig::IsEditor() || (ZorConfig::CheatEnable() && IsRemovedAds()))
        return InOrder({onSuccess, closing})();

    // The placement is copied, since `currentPlacement` may belong to a later show by the time the
    // reward arrives.
    const Action rewarding = InOrder({onSuccess, WhileAlive([this, format, placement = currentPlacement] {
                                          OnShowAdFinished();
                                          if (format == Reward)
                                              OnRewardVideoCompleted(placement);
                                          else
                                              OnRewardInterCompleted(placement);
                                      })});
    if (auto* ironSource = Offering<ISMediation>(format))
        return ironSource->ShowRewardVideo(currentPlacement, rewarding, closing);
    if (auto* admob = Offering<AdmobMediation>(format))
        return admob->Show(format, currentPlacement, rewarding, closing);
    if (showMsgAdNotReady)
        if (const Ref<NoticeText> toast = NoticeText::Instance()) toast->ShowNotice("AD NOT AVAILABLE!");
    // No network had an ad, so `onSuccess` is not called.
    closing();
}

void AdsManager::ShowAOA(Text placement, Action callback) {
    currentPlacement = placement;
    // `HasAOA` comes last because it starts AdMob, which is not needed when an earlier test
    // already refuses.
    if (IsRemovedAds() || isAdShowing || !HasAOA()) return Call(callback);
    OnShowAdStart();
    Action restoreBanner;
    // A banner that is not at the bottom makes way for the app-open ad and returns after the
    // caller's callback.
    if (!IsBannerOnBottom()) {
        HideBanner();
        restoreBanner = WhileAlive([this] { ShowBanner(""); });
    }
    AdmobMediation::Instance()->ShowAOA(
        placement, InOrder({WhileAlive([this] { OnShowAdFinished(); }), callback, restoreBanner}));
}

void AdsManager::DestroyAOA() {
    if (IsAOAShowing()) OnShowAdFinished();
    if (AdmobSettings::OrOff().UseAOAAd()) AdmobMediation::Instance()->DestroyAOA();
}

bool AdsManager::HasInterstitial() {
    return (!IsRemovedAds() && ISSettings::OrOff().useInterstitialAd && Offering<ISMediation>(Inter)) ||
           Offering<AdmobMediation>(Inter);
}

bool AdsManager::HasRewardVideo() {
    return (ISSettings::OrOff().useRewardVideoAd && Offering<ISMediation>(Reward)) ||
           Offering<AdmobMediation>(Reward);
}

bool AdsManager::HasRewardInterstitial() {
    return Offering<AdmobMediation>(RewardInter);
}

bool AdsManager::HasAOA() {
    return AdmobMediation::Instance()->HasAOA();
}

bool AdsManager::AoaOpenEnable() const {
    return MaxSettings::OrOff().AoaOpenEnable() || AdmobSettings::OrOff().AoaOpenEnable();
}

bool AdsManager::AoaOpenFirstInstallEnable() const {
    return MaxSettings::OrOff().AoaOpenFirstInstallEnable() ||
           AdmobSettings::OrOff().AoaOpenFirstInstallEnable();
}

bool AdsManager::AOAResumeEnable() const {
    return MaxSettings::OrOff().AoaResumeEnable() || AdmobSettings::OrOff().AoaResumeEnable();
}

bool AdsManager::InterResumeEnable() const {
    return AdmobSettings::OrOff().InterResumeEnable() || MaxSettings::OrOff().InterResumeEnable() ||
           ISSettings::OrOff().InterResumeEnable();
}

bool AdsManager::IsAOAShowing() const {
    return isAdShowing && (MaxSettings::OrOff().UseAOAAd() || AdmobSettings::OrOff().UseAOAAd());
}

// This limit and the level limit come from AdMob's settings but hold for interstitials of either
// network.
bool AdsManager::InterPlayTimesReady() const {
    return UserData::PlayTimes() >= AdmobSettings::OrOff().InterFromPlayTimes;
}

bool AdsManager::InterLevelReady() const {
    // Compares by value across signed and unsigned types, so a negative number is not taken for a
    // huge one.
    return std::cmp_greater_equal(UserData::CurrentLevel(), AdmobSettings::OrOff().InterFromLevel);
}

bool AdsManager::BannerPlayTimesReady() const {
    return UserData::PlayTimes() >= AdmobSettings::OrOff().BannerFromPlayTimes;
}

// The first network that uses interstitials, in the order of the list, sets both cappings. With
// cappings of 30 and 15, an interstitial at 100 s and a reward at 120 s, the answer at 132 s is
// no: 32 passes the first, but 12 fails the second. At 135 s both pass.
bool AdsManager::InterCappingReady() const {
    const float now = float(Time::Now());
    const IAdSettings* const assets[] = {&ISSettings::OrOff(), &MaxSettings::OrOff(),
                                         &AdmobSettings::OrOff()};
    for (const IAdSettings* asset : assets)
        if (asset->UseInterstitialAd())
            return now - lastInterShowAtTime >= float(asset->InterCapping()) &&
                   now - lastRewardShowAtTime >= float(asset->InterAfterRewardCapping());
    return false;
}

void AdsManager::ShowBanner(Text placement) {
    if (!placement.empty()) currentBannerPlacement = placement;
    Logs::Log("[Ads] ShowBanner Triggered");
    // Naming ironSource as the last network makes this a first request, so a collapsible AdMob
    // banner gets its turn before the fallback.
    if (!IsRemovedAds() && BannerPlayTimesReady()) LoadBannerMediation(Mediation::ironSource, placement);
}

void AdsManager::HideBanner() {
    // Without this, `DoInit` would still show a banner that was held for consent.
    heldBanner.reset();
    if (auto* ironSource = Existing<ISMediation>()) ironSource->HideBanner();
    if (auto* admob = Existing<AdmobMediation>()) admob->HideBanner();
}

void AdsManager::DestroyBanner() {
    Logs::Log("[Ads] DestroyBanner triggered.");
    heldBanner.reset();
    if (auto* ironSource = Existing<ISMediation>()) ironSource->DestroyBanner();
    if (auto* admob = Existing<AdmobMediation>()) admob->DestroyBanner();
}

float AdsManager::GetBannerHeight() {
    if (IsRemovedAds()) return 0;
    if (ISSettings::OrOff().useBannerAd)
        return Existing<ISMediation>() ? ISMediation::Instance()->BannerHeight() : 0;
    return AdmobSettings::OrOff().UseBannerAd() ? AdmobMediation::Instance()->BannerHeight() : 0;
}

// Follows the choice `LoadBannerMediation` makes for a first request: collapsible AdMob banner,
// then ironSource, then plain AdMob banner.
float AdsManager::GetBannerHeightEstimate() {
    if (IsRemovedAds()) return 0;
    const AdmobSettings& admob = AdmobSettings::OrOff();
    if (!admob.UseBannerCollapsible() && ISSettings::OrOff().useBannerAd)
        return Existing<ISMediation>() ? ISMediation::Instance()->BannerHeightEstimate() : 0;
    return admob.UseBannerCollapsible() || admob.UseBannerAd()
               ? AdmobMediation::Instance()->BannerHeightEstimate()
               : 0;
}

Mediation AdsManager::BannerMediation() const {
    return ISSettings::OrOff().useBannerAd ? Mediation::ironSource : Mediation::admob;
}

bool AdsManager::IsBannerOnBottom() const {
    if (const ISSettings& ironSource = ISSettings::OrOff(); ironSource.useBannerAd)
        return ironSource.showBannerOnBottom;
    // True when no banner is in use, so `ShowAOA` has nothing to hide.
    return !AdmobSettings::OrOff().UseBannerAd() || AdmobSettings::OrOff().showBannerOnBottom;
}

void AdsManager::ShowMRec(Text placement, Vector2 centerPos, std::optional<glm::ivec2> size) {
    if (IsRemovedAds()) return;
    currentMRecPlacement = placement;
    Logs::Log(fmt::format("Show MREC egilible at center=({:.2f}, {:.2f})px, {}px", centerPos.x, centerPos.y,
                          size ? fmt::format("({}, {})", size->x, size->y) : "MREC"));
    if (ISSettings::OrOff().useMRecAd)
        ShowISMRec(placement);
    else if (AdmobSettings::OrOff().UseMRecAd())
        AdmobMediation::Instance()->ShowMRec(placement, centerPos, size);
}

void AdsManager::HideMRec() {
    // Drops a request held for consent, which `DoInit` would otherwise bring up later.
    heldMRec.reset();
    if (Existing<ISMediation>() && ISSettings::OrOff().useMRecAd) ISMediation::Instance()->HideMrec();
    if (Existing<AdmobMediation>() && AdmobSettings::OrOff().UseMRecAd())
        AdmobMediation::Instance()->HideMRec();
}

void AdsManager::DestroyMRec() {
    Logs::Log("[Ads] DestroyMRec triggered.");
    heldMRec.reset();
    if (Existing<ISMediation>() && ISSettings::OrOff().useMRecAd) ISMediation::Instance()->DestroyMRec();
    if (Existing<AdmobMediation>() && AdmobSettings::OrOff().UseMRecAd())
        AdmobMediation::Instance()->DestroyMRec();
}

bool AdsManager::IsRemovedAds() const {
    // The stored key counts only while cheats are on.
    return hasRemoveAd || (ZorConfig::CheatEnable() && Prefs::HasKey(kDebugRemovedAdsKey));
}

void AdsManager::SetRemovedAds() {
    Log::Info("[Ads] You have No-ad!");
    // Set before the adapters are told, so events they raise in response already find the ads
    // removed.
    hasRemoveAd = true;
    if (ZorConfig::CheatEnable()) Prefs::SetInt(kDebugRemovedAdsKey, 1);
    AdmobMediation::Instance()->OnRemoveAds();
    // ironSource is not created just to be switched off; without an adapter its settings are
    // changed instead, and `InitIS` works from those.
    if (auto* ironSource = Existing<ISMediation>())
        ironSource->OnRemoveAds();
    else
        ISSettings::OrOff().RemoveAds();
    Dispatch<OnAdRemoved>();
}

void AdsManager::SetLogEnable(bool enable) {
    if (!Initialized()) return;
    if (auto* admob = Existing<AdmobMediation>()) admob->SetLogEnable(enable);
    if (auto* ironSource = Existing<ISMediation>()) ironSource->SetLogEnable(enable);
}

void AdsManager::ShowDebugger() {
    if (auto* ironSource = Existing<ISMediation>()) ironSource->ShowDebugger();
}

bool AdsManager::PauseInsideApp() {
    return PerRun<PauseFlag>().insideApp;
}

void AdsManager::SetPauseInsideApp(bool value) {
    PerRun<PauseFlag>().insideApp = value;
}

void AdsManager::OnApplicationPause(bool pause) {
    if (pause) {
        lastPauseTime = Time::Wall();
        // A full-screen ad can itself pause the app, and the return from it must not earn a resume
        // ad.
        if (isAdShowing) SetPauseInsideApp(true);
        using namespace std::chrono;
        // For the log: the local time, cut to milliseconds, as seconds since 1 January of year 1.
        // The capping works from `lastPauseTime`.
        const duration<double> sinceYearOne =
            floor<milliseconds>(DateTime::Now().reading) - local_days(year(1) / January / 1);
        return Logs::Log(
            fmt::format("[Ads] Pause triggered lastPauseTime={}, PauseInsideApp={} adsResumeEnable={}",
                        sinceYearOne.count(), BoolText(PauseInsideApp()), BoolText(adsResumeEnable)));
    }
    if (isAdShowing || !adsResumeEnable) return;
    // With a limit of 3, a first install gets no resume ad after 2 plays but can after 3. The
    // default of 0 holds nobody back.
    if (UserData::FirstInstall() && UserData::PlayTimes() < adsResumeFromPlayedTime) return;
    ShowMask();
    Excutor::Schedule(WhileAlive([this] { CheckShowAdResume(); }), kResumeCheckSeconds);
}

void AdsManager::CheckShowAdResume() {
    HideMask();
    Logs::Log(fmt::format("[Ads] CheckShowAdResume triggered PauseInsideApp={}", BoolText(PauseInsideApp())));
    // One flag covers one return; clearing it lets the next pause count again.
    if (PauseInsideApp()) return SetPauseInsideApp(false);

    // Includes the wait before this check: with a capping of 10, an absence of 9.9 s measures
    // about 10.1 s and passes.
    const double sleep = std::chrono::duration<double>(Time::Wall() - lastPauseTime).count();
    Logs::Log(fmt::format("[Ads] Resume triggered sleep={}, capping={}", sleep, adsResumeCapping));
    if (sleep < double(adsResumeCapping)) return;
    // The app-open ad goes first. The interstitial steps in if that is disabled or not loaded, and
    // is forced past the pacing gates.
    if (AOAResumeEnable() && HasAOA())
        ShowAOA(kResumePlacement, {});
    else if (InterResumeEnable() && HasInterstitial())
        ShowInterstitial(kResumePlacement, {}, true);
}

} // namespace Zor
