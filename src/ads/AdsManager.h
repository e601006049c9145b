#pragma once

#include "analytics/AdTypes.h"
#include "core/Singleton.h"
#include "engine/time/Time.h"
#include "services/AdMob.h"
#include "services/IronSource.h"

namespace Zor {

struct MediationEvents;
namespace Api::Ads {
class IAdSettings;
}

/// The one way in for ads. It starts the networks, applies the gates, chooses the network and
/// reports to `Tracking`.
///
/// A show call never fails towards its caller: its close callback runs exactly once, at once if no
/// ad is shown. Any callback may be empty. One may outlive its scene: wrap it in `WhileAlive`.
class AdsManager : public SingletonBehaviourDontDestroy<AdsManager> {
public:
    using Text = const std::string&;

    /// Dispatched by `SetRemovedAds`.
    struct OnAdRemoved {};

    /// `forceShow` skips the capping, play-count and level gates.
    void ShowInterstitial(Text placement, Action callback, bool forceShow = false);
    /// `onSuccess` runs only if the reward is earned, before or after `onClosed`.
    void ShowRewardVideo(Text placement, Action onSuccess, Action onClosed = {},
                         bool showMsgAdNotReady = true);
    void ShowRewardInterstitial(Text placement, Action onSuccess, Action onClosed = {},
                                bool showMsgAdNotReady = true);
    void ShowAOA(Text placement, Action callback);
    void DestroyAOA();

    /// Asking may start a load; `HasAOA` even starts AdMob.
    bool HasInterstitial();
    bool HasRewardVideo();
    bool HasRewardInterstitial();
    bool HasAOA();

    bool AoaOpenEnable() const;
    bool AoaOpenFirstInstallEnable() const;
    bool AOAResumeEnable() const;
    bool InterResumeEnable() const;
    bool InterPlayTimesReady() const;
    bool InterLevelReady() const;
    bool InterCappingReady() const;
    bool BannerPlayTimesReady() const;

    /// True from the start of a full-screen show until shortly after its end; the mask is up meanwhile.
    bool IsAdShowing() const { return isAdShowing; }
    void SetIsAdShowing(bool value) { isAdShowing = value; }
    bool IsAOAShowing() const;
    void OnShowAdStart();
    void OnShowAdFinished();

    /// The banner appears once it has loaded. An empty placement keeps the last one for reports.
    void ShowBanner(Text placement);
    void HideBanner();
    void DestroyBanner();
    /// In the network's own units: of the banner that is up, and of the one that is to come.
    float GetBannerHeight();
    float GetBannerHeightEstimate();
    /// The network whose banner `GetBannerHeight` measures.
    Mediation BannerMediation() const;
    bool IsBannerOnBottom() const;

    /// In pixels; ironSource places its rectangle itself.
    void ShowMRec(Text placement, Vector2 centerPos, std::optional<glm::ivec2> size = std::nullopt);
    void HideMRec();
    void DestroyMRec();

    /// Removal leaves only the rewarded formats.
    bool IsRemovedAds() const;
    void SetRemovedAds();

    /// Set it before the app itself causes a pause: the next return then earns no resume ad.
    static bool PauseInsideApp();
    static void SetPauseInsideApp(bool value);

    /// Does nothing while the manager does not exist.
    static void SetLogEnable(bool enable);
    void ShowDebugger();

    bool AdsRemoteConfigFetched() const { return adsRemoteConfigFetched; }
    void SetAdsRemoteConfigFetched(bool value) { adsRemoteConfigFetched = value; }

    Signal<Mediation, float> onBannerHeightChanged;
    Signal<> onRewardVideoAvailable;
    Signal<> onRewardInterAvailable;

private:
    void OnAwake() override { FetchRemoteConfig(); }
    void Start() override { StartRoutine(IEInitMediation()); }
    void OnApplicationPause(bool pause) override;
    void OnDestroy() override;

    void FetchRemoteConfig();
    void FetchRemoteConfig(Api::Ads::IAdSettings* settings);
    /// Each registers the default, and hands the answer to `callback`, then to `FetchCompleted`.
    void FetchBool(Text key, bool defaultValue, std::function<void(bool)> callback);
    void FetchString(Text key, Text defaultValue, std::function<void(const std::string&)> callback);
    void FetchLong(Text key, std::int64_t defaultValue, std::function<void(std::int64_t)> callback);
    /// Counts the key as waiting, and wraps `callback` to count its answer.
    template <class T, class Callback>
    std::function<void(T)> Counted(Callback callback);
    /// The same for an answer that goes into `target`.
    template <class T, class Target>
    void FetchInto(Text key, T defaultValue, Target& target);
    void FetchCompleted();

    Routine IEInitMediation();
    void InitMediation();
    Routine IEWaitingForConsent();
    void InitAdmob();
    void InitIS();
    /// MAX has settings but no adapter.
    void InitMax() {}
    void DoInit();
    void Subscribe(MediationEvents& events);
    /// Each removes exactly the handlers that its `Init` step connected.
    void DestroyMediation();
    void DestroyAdmob();
    void DestroyIS();
    void DestroyMax() {}

    void SetAutoRequest();
    void LoadBannerMediation(Mediation mediation, Text placement);
    void LoadMRecMediation(Mediation mediation, Text placement);
    void LoadInterMediation(Mediation mediation, Text placement);
    void LoadRewardVideoMediation(Mediation lastMediation, Text placement);
    void LoadFullScreenMediation(AdSlotFormat format, Mediation lastMediation);
    void ShowISBanner(Text placement);
    void ShowISMRec(Text placement);

    // The handlers of the networks' events.
    void OnAdPaid(const Services::AdMob::AdValue& adValue, AdSlotFormat format,
                  const std::optional<std::string>& placement);
    void OnAdPaid(const Services::IronSource::AdInfo& adInfo, AdSlotFormat format,
                  const std::optional<std::string>& placement);
    void OnBannerHeightChanged(Mediation mediation, float height);
    void OnBannerDisplayed(Mediation mediation);
    void OnMRecDisplayed(Mediation mediation);
    void OnAdClicked();
    void OnAdFailedToLoad(AdSlotFormat format, Text error);
    void OnAdFailedToShow(AdSlotFormat format, Text error);
    void OnAOAAvailable();
    void OnAOADisplayed(Mediation mediation);
    void OnInterAvailable();
    /// These three also ask AdMob for the format, which restarts a slot that loads by itself.
    void OnInterFailedToLoad(AdSlotFormat format, Text error);
    void OnRewardVideoFailedToLoad(AdSlotFormat format, Text error);
    void OnRewardInterFailedToLoad(AdSlotFormat format, Text error);
    void OnInterDisplayed(Mediation mediation);
    void OnInterClosed(Mediation mediation);
    void OnInterClicked();
    void OnRewardVideoAvailable();
    void OnRewardVideoDisplayed(Mediation mediation);
    void OnRewardInterAvailable();
    void OnRewardInterDisplayed(Mediation mediation);
    // The reports of the show calls themselves.
    void OnInterEligible();
    void OnRewardVideoEligible();
    void OnRewardVideoCompleted(Text placement);
    void OnRewardInterEligible();
    void OnRewardInterCompleted(Text placement);

    void ShowRewarded(AdSlotFormat format, Action onSuccess, Action onClosed, bool showMsgAdNotReady);
    void DelayAdFinishCallback();
    void CheckShowAdResume();

    bool adsResumeEnable = true;
    std::uint64_t adsResumeFromPlayedTime = 0;
    std::int64_t adsResumeCapping = 0;
    Time::WallTime lastPauseTime;
    int remoteFetchRemaining = 0;
    bool adsRemoteConfigFetched = false;

    /// Until this is set ironSource must not start, so the last requests for it are held.
    bool consentSettled = false;
    std::optional<std::string> heldBanner;
    std::optional<std::string> heldMRec;

    std::string currentPlacement;
    std::string currentBannerPlacement;
    std::string currentMRecPlacement;
    float lastInterShowAtTime = 0;
    float lastRewardShowAtTime = 0;
    bool isAdShowing = false;
    bool hasRemoveAd = false;
};

} // namespace Zor
