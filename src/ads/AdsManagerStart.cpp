/*
 * Starts the networks and hands loads from one to the other. Waking fetches the remote settings;
 * `IEInitMediation` waits a limited time for them, then sets up AdMob, and `DoInit` adds
 * ironSource once consent is settled. From then on each request for a new load names the network
 * that had the last turn, and the `Load...Mediation` methods pick the next one. ironSource banners
 * and rectangles asked for before consent are held and shown by `DoInit`. Destroying the manager
 * disconnects its handlers from both networks.
 */
#include "ads/AdsManager.h"

#include "ads/admob/AdmobMediation.h"
#include "ads/ironsource/ISMediation.h"
#include "analytics/RemoteConfig.h"
#include "analytics/RemoteKey.h"
#include "player/UserData.h"

#include <fmt/format.h>

namespace Zor {
namespace {

using namespace Api::Ads;
using enum AdSlotFormat;
using Services::AdMob;
using Services::IronSource;

// Longest wait for the remote consent setting before the networks start with the local one.
constexpr double kRemoteWaitSeconds = 5;
/// A capping stamp that does not hold the first interstitial back.
constexpr float kLongAgo = -100;

} // namespace

template <class T, class Callback>
std::function<void(T)> AdsManager::Counted(Callback callback) {
    // Counted before the request goes out, so an answer that comes at once finds its key already
    // waiting.
    ++remoteFetchRemaining;
    return WhileAlive([this, callback = std::move(callback)](T value) {
        // The callback goes first because it may fetch another key. With one key waiting, the
        // nested fetch raises the count to 2 and `FetchCompleted` lowers it to 1, so completion is
        // not logged early.
        callback(value);
        FetchCompleted();
    });
}

void AdsManager::FetchBool(Text key, bool defaultValue, std::function<void(bool)> callback) {
    RemoteConfig& remote = *RemoteConfig::Instance();
    const auto answer = Counted<bool>(std::move(callback));
    // The default is registered before the key is asked for, so the request can fall back on it.
    remote.AddDefault(key, defaultValue);
    remote.GetBoolAsync(key, answer);
}

void AdsManager::FetchString(Text key, Text defaultValue, std::function<void(const std::string&)> callback) {
    RemoteConfig& remote = *RemoteConfig::Instance();
    const auto answer = Counted<std::string>(std::move(callback));
    remote.AddDefault(key, defaultValue);
    remote.GetStringAsync(key, answer);
}

void AdsManager::FetchLong(Text key, std::int64_t defaultValue, std::function<void(std::int64_t)> callback) {
    RemoteConfig& remote = *RemoteConfig::Instance();
    const auto answer = Counted<std::int64_t>(std::move(callback));
    remote.AddDefault(key, defaultValue);
    remote.GetLongAsync(key, answer);
}

// `target` is held by reference until the answer arrives, so it must be a field of the manager or
// of a settings object, not a local.
template <class T, class Target>
void AdsManager::FetchInto(Text key, T defaultValue, Target& target) {
    const auto store = [&target](auto value) { target = Target(value); };
    // `bool` must be tested first, because it is an integral type too and would go to `FetchLong`.
    if constexpr (std::is_same_v<T, bool>)
        FetchBool(key, defaultValue, store);
    else if constexpr (std::is_integral_v<T>)
        FetchLong(key, std::int64_t(defaultValue), store);
    else
        FetchString(key, defaultValue, store);
}

void AdsManager::FetchCompleted() {
    // The count serves this log line alone; starting the networks does not wait for it.
    if (--remoteFetchRemaining <= 0) Log::Info("[Ads.Remote] Fetch all config completed.");
}

void AdsManager::FetchRemoteConfig() {
    AdmobSettings& admob = AdmobSettings::OrOff();
    admob.EnableLog = ZorConfig::LogEnable();
    const Ref<RemoteKey> keys = RemoteKey::Instance();
    if (!keys) return;

    FetchBool(keys->admob_UMP_enable, admob.EnableUMP, [this, &admob](bool enable) {
        // This answer releases `IEInitMediation`. One that comes after 2 s is stored; one after 6
        // s finds the flag set by the timeout and is dropped, because the choice between waiting
        // for consent and starting at once has been made.
        if (!std::exchange(adsRemoteConfigFetched, true)) admob.EnableUMP = enable;
    });
    FetchInto(keys->ad_test_devices_android, admob.TestDevice_android, admob.TestDevice_android);
    FetchInto(keys->ad_test_devices_ios, admob.TestDevice_iOS, admob.TestDevice_iOS);
    FetchInto(keys->ad_resume_enable, adsResumeEnable, adsResumeEnable);
    FetchInto(keys->ad_resume_from_played_times, adsResumeFromPlayedTime, adsResumeFromPlayedTime);
    FetchInto(keys->ad_resume_capping, adsResumeCapping, adsResumeCapping);
    FetchRemoteConfig(AdmobSettings::Instance().Get());
    FetchRemoteConfig(ISSettings::Instance().Get());
    FetchRemoteConfig(MaxSettings::Instance().Get());
}

// Asks for the keys that matter to this network, with its present settings as defaults. The
// networks share the keys, so one remote value can change several of them. An absent network comes
// in as null.
void AdsManager::FetchRemoteConfig(IAdSettings* settings) {
    if (!settings) return;
    const RemoteKey& keys = *RemoteKey::Instance();
    if (settings->UseAOAAd()) {
        FetchInto(keys.ad_aoa_openapp_first_install, settings->AoaOpenFirstInstallEnable(),
                  settings->aoaOpenFirstInstallEnable);
        FetchInto(keys.ad_aoa_openapp, settings->AoaOpenEnable(), settings->aoaOpenEnable);
        FetchInto(keys.ad_aoa_resume_enable, settings->AoaResumeEnable(), settings->aoaResumeEnable);
    }
    // Without a banner ID there is nothing to switch on.
    if (!settings->BannerID().empty())
        FetchBool(keys.ad_banner_enable, settings->UseBannerAd(), [this, settings](bool enable) {
            settings->useBannerAd = enable;
            // Takes down a banner that is up and forgets one held for consent. Switching on shows
            // nothing by itself.
            if (!enable) DestroyBanner();
        });

    if (auto* admob = dynamic_cast<AdmobSettings*>(settings)) {
        if (admob->UseBannerAd()) {
            FetchInto(keys.ad_banner_from_played_times, admob->BannerFromPlayTimes,
                      admob->BannerFromPlayTimes);
            FetchBool(keys.ad_banner_collapsible_enable, admob->UseBannerCollapsible(),
                      [admob](bool enable) { admob->SetUseBannerCollapsible(enable); });
            FetchInto(keys.ad_banner_collapsible_fallback_enable, admob->CollapsibleFallbackEnable,
                      admob->CollapsibleFallbackEnable);
            // The reload interval is fetched from inside this answer, so its request goes out only
            // after the refresh setting has arrived.
            FetchBool(keys.ad_banner_collapsible_auto_refresh, admob->CollapsibleAutoRefresh,
                      [this, admob, &keys](bool enable) {
                          admob->CollapsibleAutoRefresh = enable;
                          // A remote answer must not be what creates the adapter;
                          // `CollapsibleAutoRefresh` keeps the value for a later start.
                          if (AdmobMediation::Initialized())
                              AdmobMediation::Instance()->SetCollapsibleBannerAutoRefresh(enable);
                          FetchInto(keys.ad_banner_collapsible_reload_interval,
                                    admob->CollapsibleReloadInterval, admob->CollapsibleReloadInterval);
                      });
        }
        // Outside the banner block, because these two gate interstitials whether or not AdMob
        // shows banners.
        FetchInto(keys.ad_inter_from_played_times, admob->InterFromPlayTimes, admob->InterFromPlayTimes);
        FetchInto(keys.ad_inter_from_level, admob->InterFromLevel, admob->InterFromLevel);
    }
    if (auto* ironSource = dynamic_cast<ISSettings*>(settings))
        FetchBool(keys.ad_banner_is_adaptive_enable, ironSource->UseBannerAdaptive(),
                  [ironSource](bool enable) { ironSource->SetUseBannerAdaptive(enable); });

    if (!settings->InterstitialID().empty())
        FetchInto(keys.ad_inter_enable, settings->UseInterstitialAd(), settings->useInterstitialAd);
    // Cappings are fetched only for a network that uses interstitials, the same test by which
    // `InterCappingReady` picks its network.
    if (settings->UseInterstitialAd()) {
        FetchInto(keys.ad_inter_resume_enable, settings->InterResumeEnable(), settings->interResumeEnable);
        FetchInto(keys.ad_inter_capping, settings->InterCapping(), settings->interCapping);
        FetchInto(keys.ad_inter_after_reward_capping, settings->InterAfterRewardCapping(),
                  settings->interAfterRewardCapping);
    }
}

// Checks once a frame for the answer to the UMP key, or for the flag being set from outside.
Routine AdsManager::IEInitMediation() {
    const double giveUpAt = Time::Now() + kRemoteWaitSeconds;
    while (!adsRemoteConfigFetched && !Time::Reached(Time::Now(), giveUpAt))
        co_await Wait::NextFrame();
    // After a timeout this closes the door on a late UMP answer.
    adsRemoteConfigFetched = true;
    InitMediation();
}

// AdMob is set up at once, while ironSource waits for `DoInit`. Without UMP there is no consent to
// wait for, and `DoInit` follows directly.
void AdsManager::InitMediation() {
    const AdmobSettings& admob = AdmobSettings::OrOff();
    Log::Info(fmt::format("[Ads] Initializing... log={}", BoolText(admob.EnableLog)));
    SetLogEnable(admob.EnableLog);
    InitAdmob();
    if (admob.EnableUMP)
        StartRoutine(IEWaitingForConsent());
    else
        DoInit();
}

Routine AdsManager::IEWaitingForConsent() {
    // This wait has no time limit. Until it ends, ironSource banners and rectangles are held and
    // its full-screen loads are skipped.
    co_await Wait::Until(&UserData::GDPRConsentRequested);
    DoInit();
}

void AdsManager::DoInit() {
    // Must come first: `ShowISBanner` and `ShowISMRec` would otherwise hold the requests again,
    // and `SetAutoRequest` could not start an ironSource load.
    consentSettled = true;
    InitIS();
    InitMax();
    SetAutoRequest();
    // The exchange empties the held request, so it is shown once.
    if (const auto placement = std::exchange(heldBanner, {})) ShowISBanner(*placement);
    if (const auto placement = std::exchange(heldMRec, {})) ShowISMRec(*placement);
}

void AdsManager::InitAdmob() {
    const Ref<AdmobSettings> settings = AdmobSettings::Instance();
    if (!settings) return;
    // With `Time::Now()` at 4, the time since the last show is 4 - (-100) = 104, so a capping of
    // 60 is already met.
    if (settings->UseInterstitialAd()) lastRewardShowAtTime = lastInterShowAtTime = kLongAgo;

    AdmobEvents& events = AdmobMediation::Events();
    // The handlers are connected before `Preload`, so the first load events find them in place.
    Subscribe(events);
    // Connecting with the manager as owner is what lets `Disconnect(*this)` find these handlers
    // later.
    const auto on = [this](auto& event, auto handler) {
        event.Connect(*this, std::bind_front(handler, this));
    };
    // `OnAdPaid` is overloaded, so the cast has to name the one for AdMob's value type.
    on(events.onAdPaid,
       static_cast<void (AdsManager::*)(const AdMob::AdValue&, AdSlotFormat,
                                        const std::optional<std::string>&)>(&AdsManager::OnAdPaid));
    on(events.onAOALoaded, &AdsManager::OnAOAAvailable);
    on(events.onAOADisplayed, &AdsManager::OnAOADisplayed);
    on(events.onInterClicked, &AdsManager::OnInterClicked);
    on(events.onRewardInterLoaded, &AdsManager::OnRewardInterAvailable);
    on(events.onRewardInterFailedToLoad, &AdsManager::OnRewardInterFailedToLoad);
    on(events.onRewardInterDisplayed, &AdsManager::OnRewardInterDisplayed);
    AdmobMediation::Instance()->Preload();
}

void AdsManager::DestroyMediation() {
    DestroyAdmob();
    DestroyIS();
    DestroyMax();
}

void AdsManager::OnDestroy() {
    DestroyAdmob();
    DestroyIS();
    SingletonBehaviourDontDestroy::OnDestroy();
}

void AdsManager::DestroyAdmob() {
    // The handlers hold a plain pointer to the manager, so they must go before it does.
    if (AdmobMediation::Initialized()) AdmobMediation::Events().Disconnect(*this);
}

void AdsManager::DestroyIS() {
    if (ISMediation::Initialized()) ISMediation::Events().Disconnect(*this);
}

void AdsManager::InitIS() {
    const Ref<ISSettings> settings = ISSettings::Instance();
    if (!settings) return;
    if (settings->useInterstitialAd) lastRewardShowAtTime = lastInterShowAtTime = kLongAgo;

    Subscribe(ISMediation::Events());
    // Connected apart from the shared events because the payload type differs between the
    // networks.
    ISMediation::Events().onAdPaid.Connect(
        *this, std::bind_front(static_cast<void (AdsManager::*)(const IronSource::AdInfo&, AdSlotFormat,
                                                                const std::optional<std::string>&)>(
                                   &AdsManager::OnAdPaid),
                               this));
    ISMediation::Instance()->Preload();
}

// Connects the events both networks have in common. The `...NewRequest` ones close the loop: a
// slot that needs a new ad comes back here, and the other network may get the turn.
void AdsManager::Subscribe(MediationEvents& events) {
    const auto on = [this](auto& event, auto handler) {
        event.Connect(*this, std::bind_front(handler, this));
    };
    on(events.onBannerChanged, &AdsManager::OnBannerHeightChanged);
    on(events.onBannerDisplayed, &AdsManager::OnBannerDisplayed);
    on(events.onBannerNewRequest, &AdsManager::LoadBannerMediation);
    on(events.onAdClicked, &AdsManager::OnAdClicked);
    on(events.onAdFailedToLoad, &AdsManager::OnAdFailedToLoad);
    on(events.onAdFailedToShow, &AdsManager::OnAdFailedToShow);
    on(events.onMRecDisplayed, &AdsManager::OnMRecDisplayed);
    on(events.onMRecNewRequest, &AdsManager::LoadMRecMediation);
    on(events.onInterLoaded, &AdsManager::OnInterAvailable);
    on(events.onInterFailedToLoad, &AdsManager::OnInterFailedToLoad);
    on(events.onInterDisplayed, &AdsManager::OnInterDisplayed);
    on(events.onInterClosed, &AdsManager::OnInterClosed);
    on(events.onInterNewRequest, &AdsManager::LoadInterMediation);
    on(events.onRewardVideoLoaded, &AdsManager::OnRewardVideoAvailable);
    on(events.onRewardVideoFailedToLoad, &AdsManager::OnRewardVideoFailedToLoad);
    on(events.onRewardVideoDisplayed, &AdsManager::OnRewardVideoDisplayed);
    on(events.onRewardVideoNewRequest, &AdsManager::LoadRewardVideoMediation);
}

// Decides who keeps each format loaded. A format of one network alone reloads by itself there.
// Interstitials and rewarded videos used by both take turns, and naming AdMob as the last network
// gives ironSource the first one. Rectangles used by both, and such banners with the fallback on,
// get nothing here and wait for a show call.
void AdsManager::SetAutoRequest() {
    const AdmobSettings& admob = AdmobSettings::OrOff();
    for (const AdSlotFormat format : {Banner, MRec, Inter, Reward}) {
        const bool shared = ISSettings::OrOff().Uses(format) || MaxSettings::OrOff().Uses(format);
        if (!admob.Uses(format))
            ISMediation::Instance()->SetAutoRequest(format, true);
        else if (!shared || (format == Banner && !admob.CollapsibleFallbackEnable))
            AdmobMediation::Instance()->SetAutoRequest(format, true);
        else if (format == Inter)
            LoadInterMediation(Mediation::admob, "");
        else if (format == Reward)
            LoadRewardVideoMediation(Mediation::admob, "");
    }
}

void AdsManager::LoadInterMediation(Mediation mediation, Text) {
    LoadFullScreenMediation(Inter, mediation);
}

void AdsManager::LoadRewardVideoMediation(Mediation lastMediation, Text) {
    LoadFullScreenMediation(Reward, lastMediation);
}

// Gives AdMob the turn unless it had the last one or does not use the format; otherwise ironSource
// gets it, once consent is settled. With both in use, a last turn of ironSource leads to AdMob and
// the next to ironSource again. If AdMob fails before consent, nothing is requested here, and
// `SetAutoRequest` starts the chain later.
void AdsManager::LoadFullScreenMediation(AdSlotFormat format, Mediation lastMediation) {
    const auto log = [format](const char* which, Mediation mediation) {
        Logs::Log(fmt::format("[Ads] Load{}Mediation triggered,  {} mediation={}",
                              format == Inter ? "Inter" : "RewardVideo", which, ToString(mediation)));
    };
    log("last", lastMediation);
    if (lastMediation != Mediation::admob && AdmobSettings::OrOff().Uses(format)) {
        log("next", Mediation::admob);
        AdmobMediation::Instance()->Request(format);
    } else if (consentSettled && ISSettings::OrOff().Uses(format)) {
        log("next", Mediation::ironSource);
        ISMediation::Instance()->Request(format);
    }
}

void AdsManager::LoadBannerMediation(Mediation mediation, Text placement) {
    const AdmobSettings& admob = AdmobSettings::OrOff();
    // With the fallback on, a request that comes back from AdMob counts as not collapsible and
    // goes to ironSource if that has banners; the next one returns to AdMob. With the fallback
    // off, AdMob keeps each turn.
    const bool collapsible =
        admob.UseBannerCollapsible() && !(mediation == Mediation::admob && admob.CollapsibleFallbackEnable);
    if (!collapsible && ISSettings::OrOff().useBannerAd)
        ShowISBanner(placement);
    else if (collapsible || admob.UseBannerAd())
        AdmobMediation::Instance()->ShowBanner(placement);
}

void AdsManager::LoadMRecMediation(Mediation mediation, Text placement) {
    // ironSource gets the turn after AdMob; a request from ironSource goes to AdMob if that uses
    // rectangles. No position is passed on a reload.
    if (mediation == Mediation::admob && ISSettings::OrOff().useMRecAd)
        ShowISMRec(placement);
    else if (AdmobSettings::OrOff().UseMRecAd())
        AdmobMediation::Instance()->ShowMRec(placement);
}

void AdsManager::ShowISBanner(Text placement) {
    // Before consent the latest request replaces an earlier one. An empty placement is held under
    // the last known name, so the report keeps it.
    if (consentSettled)
        ISMediation::Instance()->ShowBanner(placement);
    else
        heldBanner = placement.empty() ? currentBannerPlacement : placement;
}

void AdsManager::ShowISMRec(Text placement) {
    if (consentSettled)
        ISMediation::Instance()->ShowMRec(placement);
    else
        heldMRec = placement;
}

} // namespace Zor
