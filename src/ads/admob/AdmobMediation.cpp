/*
 * Brings up the AdMob SDK, creates its ad slots and adds the events that the shared relay does not
 * cover. Start-up is a chain of callbacks: an optional consent flow, the SDK's initialization,
 * then a scheduled step that creates the slots and releases the held calls. Slots are made through
 * Create, which adopts them first, so the Init methods connect only what is still missing.
 * Afterwards the show methods find a slot by format and pass the placement on, with the banner
 * also consulting the time at which one last had a height.
 */
#include "ads/admob/AdmobMediation.h"

#include "ads/admob/AdmobSlots.h"
#include "core/Excutor.h"
#include "engine/time/Time.h"
#include "player/UserData.h"
#include "widgets/LoadingMask.h"

#include <fmt/format.h>

namespace Zor::Api::Ads {

using enum AdSlotFormat;
using Services::AdMob;
using Services::UserMessaging;

/// Long enough ago for the first collapsible banner to be a fresh one.
constexpr float kLongAgo = -1000;

// The base method is not virtual, so this one must be called on an AdmobEvents to reach the
// signals added here as well.
void AdmobEvents::Disconnect(const Object& owner) {
    MediationEvents::Disconnect(owner);
    for (auto* event : {&onAOALoaded, &onRewardInterLoaded, &onInterClicked})
        event->Disconnect(owner);
    onAOADisplayed.Disconnect(owner);
    onRewardInterDisplayed.Disconnect(owner);
    onRewardInterFailedToLoad.Disconnect(owner);
    onAdPaid.Disconnect(owner);
}

// Without a settings object nothing starts, so no slot is created and held calls stay held. With
// EnableUMP on, the SDK starts only from the consent callback.
void AdmobMediation::OnAwake() {
    if (const Ref<AdmobSettings> settings = AdmobSettings::Instance())
        settings->EnableUMP ? SendConsentRequest() : StartRequestAds();
}

void AdmobMediation::SendConsentRequest() {
    Log::Info("[Ads.Admob] UMP initializing..");
    OnStartUMP();
    // The callback may arrive much later and captures a bare `this`, hence the WhileAlive wrapper,
    // used for the other asynchronous steps too.
    Services::Get<UserMessaging>().UpdateConsentInformation(
        WhileAlive([this](const auto& error) { OnConsentInfoUpdated(error); }));
}

// Time stands still under the mask until OnFinishedUMP, so each way out of the consent flow has to
// reach that method: the update error calls it directly, and the form callback calls it last.
void AdmobMediation::OnStartUMP() {
    Time::SetScale(0);
    if (const Ref<LoadingMask> mask = LoadingMask::Instance()) mask->Show("");
}

void AdmobMediation::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        Log::Error("[Ads.Admob] UMP OnConsentInfoUpdated error: " + *error);
        // The flow ends here without starting the SDK; only the pause and the mask are undone.
        return OnFinishedUMP();
    }
    Services::Get<UserMessaging>().LoadAndShowConsentFormIfRequired(WhileAlive([this](const auto& formError) {
        OnConsentFormCompleted(formError);
        // Runs whatever the form's outcome, since OnConsentFormCompleted can return early on an
        // error or a refusal.
        OnFinishedUMP();
    }));
}

void AdmobMediation::OnConsentFormCompleted(const std::optional<std::string>& error) {
    if (error) return Log::Error("[Ads.Admob] UMP LoadAndShowConsentFormIfRequired error: " + *error);
    Log::Info("[Ads.Admob] UMP Consent has been gathered");
    UserMessaging& consent = Services::Get<UserMessaging>();
    if (!consent.CanRequestAds()) return;
    // Any status but Required is stored as true. This is written before the SDK starts, and only
    // when ads may be requested.
    UserData::SetGDPRConsentStatus(consent.Status() != UserMessaging::ConsentStatus::Required);
    StartRequestAds();
}

void AdmobMediation::OnFinishedUMP() {
    Time::SetScale(1);
    if (const Ref<LoadingMask> mask = LoadingMask::Instance()) mask->Hide();
}

void AdmobMediation::StartRequestAds() {
    AdmobSettings& settings = AdmobSettings::OrOff();
    Log::Info(fmt::format("[Ads.Admob] SDK Initializing useTest={}", BoolText(settings.UseTestAd)));
    Logs::Log(fmt::format("[Ads.Admob] Start Initializing: appID = {}, useAOA={}, useNative={}, "
                          "useBanner={}, useInterstitial={}, useRewardVideo={}",
                          settings.AppID(), BoolText(settings.UseAOAAd()), BoolText(settings.UseNativeAd()),
                          BoolText(settings.UseBannerAd()), BoolText(settings.UseInterstitialAd()),
                          BoolText(settings.UseRewardedVideoAd())));

    std::vector<std::string> testDevices = settings.TestDevices();
    // The insertion changes a local list, not the settings: {A, B} becomes {SIMULATOR, A, B}, and
    // an empty list still yields one entry.
    testDevices.insert(testDevices.begin(), "SIMULATOR");
    AdMob& sdk = Services::Get<AdMob>();
    sdk.SetTestDeviceIds(testDevices);
    sdk.SetIOSAppPauseOnBackground(true);
    // The handlers touch slots and signals without locks, so SDK events have to come on the main
    // thread. This and the other options are set before Initialize.
    sdk.SetRaiseEventsOnMainThread(true);
    sdk.Initialize(WhileAlive([this](const AdMob::AdapterStatus& adapters) { OnInitialize(adapters); }));
}

void AdmobMediation::OnInitialize(const AdMob::AdapterStatus& adapters) {
    Log::Info("[Ads.Admob] SDK Initialized.");
    // An adapter that is not ready is only logged; the slots are created all the same.
    for (const auto& [name, ready] : adapters)
        ready ? Log::Info("[Ads.Admob] Adapter: " + name + " initialized.")
              : Log::Error("[Ads.Admob] Adapter: " + name + " not ready.");
    Excutor::Schedule(WhileAlive([this] {
        const AdmobSettings& settings = AdmobSettings::OrOff();
        InitAOA(settings);
        InitInterstitialAd(settings);
        InitRewardedVideoAd(settings);
        InitRewardedInterstitialAd(settings);
        InitBannerAd(settings);
        InitMRecAd(settings);
        // Must come last: a held call looks its slot up when it is replayed, and would be dropped
        // if the slot had not been created yet.
        CompleteInit();
    }));
}

// Returns null if the settings do not use the format or its slot already exists, so callers
// connect their handlers once per slot. The extra arguments go between the unit id and the log
// flag, in the order of the slot's constructor.
template <class Slot, class... Arguments>
Slot* AdmobMediation::Create(AdSlotFormat format, Arguments... arguments) {
    const AdmobSettings& settings = AdmobSettings::OrOff();
    if (!settings.Uses(format) || SlotOf(format)) return nullptr;
    Adopt(std::make_unique<Slot>(settings.UnitId(format), arguments..., settings.EnableLog));
    // Adopt files the slot under its own AdType(), so that must equal `format`, or this cast
    // lookup returns the wrong entry.
    Slot* slot = SlotOf<Slot>(format);
    slot->onAdPaid.Connect(std::bind_front(&AdmobMediation::OnAdPaidCallback, this));
    return slot;
}

void AdmobMediation::InitAOA(const AdmobSettings& settings) {
    // On a first install with opening ads on but not allowed for first installs, this is false;
    // the slot is then created only if resume ads are enabled.
    const bool atOpening =
        settings.AoaOpenEnable() && (!UserData::FirstInstall() || settings.AoaOpenFirstInstallEnable());
    if (!atOpening && !settings.AoaResumeEnable()) return;
    if (auto* aoa = Create<AOAAdmob>(AOA)) {
        aoa->onAdLoaded.Connect([this] { OnAOALoadedCallback(); });
        aoa->onAdDisplayed.Connect([this] { OnAOADisplayedCallback(); });
        // Adopt relays only show failures for this format, so load failures are connected here to
        // the shared handler.
        aoa->onAdFailedToLoad.Connect(std::bind_front(&AdmobMediation::OnAdFailedToLoad, this));
    }
}

void AdmobMediation::InitInterstitialAd(const AdmobSettings&) {
    if (auto* interstitial = Create<InterstitialAdmob>(Inter))
        interstitial->onAdClicked.Connect([this] { OnInterClickedCallback(); });
}

void AdmobMediation::InitRewardedVideoAd(const AdmobSettings&) {
    Create<RewardedVideoAdmob>(Reward);
}

void AdmobMediation::InitRewardedInterstitialAd(const AdmobSettings&) {
    // Adopt has no case for this format either, so loading, display and load failure are all
    // connected here.
    if (auto* rewardInter = Create<RewardedInterstitialAdmob>(RewardInter)) {
        rewardInter->onAdLoaded.Connect([this] { OnRewardedInterAdLoaded(); });
        rewardInter->onAdDisplayed.Connect([this] { OnRewardInterDisplayedCallback(); });
        rewardInter->onAdFailedToLoad.Connect(
            std::bind_front(&AdmobMediation::OnRewardInterFailedToLoad, this));
    }
}

void AdmobMediation::InitBannerAd(const AdmobSettings& settings) {
    auto* banner = Create<BannerAdmob>(Banner, settings.BannerSize, settings.UseBannerCollapsible(),
                                       settings.CollapsibleAutoRefresh, settings.showBannerOnBottom);
    if (!banner) return;
    // The clash is only logged; it does not stop InitMRecAd from creating its slot.
    if (settings.UseMRecAd()) Log::Error("DO NOT USE BOTH BANNER + MREC At the SAME Mediation.");
    lastCollapsibleShownTime = kLongAgo;
    // This handler joins the relay that Adopt connected to the same signal. Any positive height
    // restarts the collapsible interval; 0 leaves it alone.
    banner->onHeightChanged.Connect([this](float height) {
        if (height > 0) lastCollapsibleShownTime = float(Time::Now());
    });
}

void AdmobMediation::InitMRecAd(const AdmobSettings&) {
    Create<MRecAdmob>(MRec);
}

void AdmobMediation::OnAOALoadedCallback() {
    Events().onAOALoaded.Emit();
}

void AdmobMediation::OnAOADisplayedCallback() {
    // The network is named outright because the base class keeps its own copy private.
    Events().onAOADisplayed.Emit(Mediation::admob);
}

void AdmobMediation::OnInterClickedCallback() {
    Events().onInterClicked.Emit();
}

void AdmobMediation::OnRewardedInterAdLoaded() {
    Events().onRewardInterLoaded.Emit();
}

void AdmobMediation::OnRewardInterDisplayedCallback() {
    Events().onRewardInterDisplayed.Emit(Mediation::admob);
}

void AdmobMediation::OnRewardInterFailedToLoad(AdSlotFormat format, Text error) {
    Events().onRewardInterFailedToLoad.Emit(format, error);
}

// Create connects this to each slot it makes, so one event serves all formats and `format` tells
// them apart.
void AdmobMediation::OnAdPaidCallback(const AdMob::AdValue& value, AdSlotFormat format,
                                      const AdSlot::Placement& placement) {
    Events().onAdPaid.Emit(value, format, placement);
}

void AdmobMediation::Show(AdSlotFormat format, Text placement, const Action& onReward,
                          const Action& onClosed) {
    // The cast gives null for an empty entry as well as for a slot that is not full-screen. In
    // both cases neither callback runs, and the call is not held for later.
    if (auto* slot = dynamic_cast<FullScreenAdmob*>(SlotOf(format)))
        slot->Show(placement, onReward, onClosed);
}

void AdmobMediation::ShowBanner(Text placement, bool loadCollapsible) {
    // With no slot and banners switched off, the call is dropped rather than queued. With banners
    // on, it may wait for the SDK.
    if (!SlotOf(Banner) && !AdmobSettings::OrOff().UseBannerAd()) return;
    // Capturing by value copies the string behind the reference, so a held call keeps its
    // placement. The interval is tested when the call runs, not when it was made.
    WithSlot(Banner, [=, this](AdSlot& slot) {
        auto& banner = static_cast<BannerAdmob&>(slot);
        if (loadCollapsible && AdmobSettings::OrOff().UseBannerCollapsible())
            banner.Show(placement, CollapsibleIntervalReady());
        else
            banner.Show(placement);
    });
}

float AdmobMediation::BannerHeight() const {
    return SlotOf(Banner) ? SlotOf<BannerAdmob>(Banner)->BannerHeight() : 0;
}

float AdmobMediation::BannerHeightEstimate() const {
    return SlotOf(Banner) ? SlotOf<BannerAdmob>(Banner)->BannerHeightEstimate() : 0;
}

// Not held: before the slot exists the value is lost, and InitBannerAd uses the one from the
// settings.
void AdmobMediation::SetCollapsibleBannerAutoRefresh(bool value) {
    if (auto* banner = SlotOf<BannerAdmob>(Banner)) banner->SetCollapAutoRefresh(value);
}

// With an interval of 30, a first check at time 5 gives 5 + 1000 = 1005 and passes. After a banner
// appears at 40, a check at 60 gives 20 and fails, and one at 70 gives exactly 30 and passes.
bool AdmobMediation::CollapsibleIntervalReady() const {
    return float(Time::Now()) - lastCollapsibleShownTime >=
           float(AdmobSettings::OrOff().CollapsibleReloadInterval);
}

void AdmobMediation::ShowMRec(Text placement, Vector2 centerPos, std::optional<glm::ivec2> size) {
    // Position and size are kept even when there is no slot, but the show itself is not held,
    // unlike ShowBanner.
    cacheCenterPos = centerPos;
    cacheSize = size;
    if (auto* mrec = SlotOf<MRecAdmob>(MRec)) mrec->Show(placement, centerPos, size);
}

float AdmobMediation::MRecHeight() const {
    return SlotOf(MRec) ? SlotOf<MRecAdmob>(MRec)->Height() : 0;
}

} // namespace Zor::Api::Ads
