#pragma once

#include "ads/IMediation.h"
#include "services/AdMob.h"

namespace Zor::Api::Ads {

struct AdmobEvents : MediationEvents {
    Signal<> onAOALoaded, onRewardInterLoaded, onInterClicked;
    Signal<Mediation> onAOADisplayed, onRewardInterDisplayed;
    Signal<AdSlotFormat, Text> onRewardInterFailedToLoad;
    Signal<const Services::AdMob::AdValue&, AdSlotFormat, const AdSlot::Placement&> onAdPaid;

    /// Removes every handler that `owner` connected, these included.
    void Disconnect(const Object& owner);
};

/// The AdMob adapter. Creating it asks for consent, if the settings say so, and then starts the
/// SDK. Without consent, or without its settings, it stays stopped for the run.
class AdmobMediation final : public SingletonBehaviourDontDestroy<AdmobMediation>, public IMediation {
public:
    AdmobMediation() : IMediation(Mediation::admob, "[Ads.Admob] ", Events()) {}
    static AdmobEvents& Events() { return PerRun<AdmobEvents>(); }

    bool HasAOA() { return Has(AdSlotFormat::AOA); }
    bool HasRewardInterstitial() { return Has(AdSlotFormat::RewardInter); }
    void ShowAOA(Text placement, Action callback) { Show(AdSlotFormat::AOA, placement, {}, callback); }
    void ShowInterstitial(Text placement, Action onAdClosed) {
        Show(AdSlotFormat::Inter, placement, {}, onAdClosed);
    }
    void ShowRewardVideo(Text placement, Action onGetRewardSuccess, Action onAdClosed) {
        Show(AdSlotFormat::Reward, placement, onGetRewardSuccess, onAdClosed);
    }
    void ShowRewardInterstitial(Text placement, Action onGetRewardSuccess, Action onAdClosed) {
        Show(AdSlotFormat::RewardInter, placement, onGetRewardSuccess, onAdClosed);
    }
    void Show(AdSlotFormat format, Text placement, const Action& onReward, const Action& onClosed);

    void SetRewardInterAutoRequest(bool value) { SetAutoRequest(AdSlotFormat::RewardInter, value); }
    void HideRewardInterstitial() { Hide(AdSlotFormat::RewardInter); }
    void DestroyRewardInterstitial() { Release(AdSlotFormat::RewardInter); }
    void DestroyAOA() { Release(AdSlotFormat::AOA); }

    /// Waits for the SDK.
    void ShowBanner(Text placement, bool loadCollapsible = true);
    float BannerHeight() const;
    float BannerHeightEstimate() const;
    void SetCollapsibleBannerAutoRefresh(bool value);
    /// Whether the banner has been out of sight long enough to be a fresh collapsible one.
    bool CollapsibleIntervalReady() const;

    /// In pixels. The second form uses the last centre and size.
    void ShowMRec(Text placement, Vector2 centerPos, std::optional<glm::ivec2> size);
    void ShowMRec(Text placement) { ShowMRec(placement, cacheCenterPos, cacheSize); }
    void HideMRec() { Hide(AdSlotFormat::MRec); }
    float MRecHeight() const;

    void OnRemoveAds() { RemoveAds(AdmobSettings::OrOff()); }

private:
    void OnAwake() override;
    void SendConsentRequest();
    /// Stops the game and blocks input while the consent question is open.
    void OnStartUMP();
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnConsentFormCompleted(const std::optional<std::string>& error);
    void OnFinishedUMP();
    void StartRequestAds();
    void OnInitialize(const Services::AdMob::AdapterStatus& adapters);
    /// Each makes its slot, unless the format is off or the slot exists.
    void InitAOA(const AdmobSettings& settings);
    void InitInterstitialAd(const AdmobSettings& settings);
    void InitRewardedVideoAd(const AdmobSettings& settings);
    void InitRewardedInterstitialAd(const AdmobSettings& settings);
    void InitBannerAd(const AdmobSettings& settings);
    void InitMRecAd(const AdmobSettings& settings);
    /// Native ads have no slot.
    void InitNative() {}

    // The relays of the formats that only AdMob has.
    void OnAOALoadedCallback();
    void OnAOADisplayedCallback();
    void OnInterClickedCallback();
    void OnRewardedInterAdLoaded();
    void OnRewardInterDisplayedCallback();
    void OnRewardInterFailedToLoad(AdSlotFormat format, Text error);
    void OnAdPaidCallback(const Services::AdMob::AdValue& value, AdSlotFormat format,
                          const AdSlot::Placement& placement);

    template <class Slot, class... Arguments>
    Slot* Create(AdSlotFormat format, Arguments... arguments);

    float lastCollapsibleShownTime = -1000;
    Vector2 cacheCenterPos;
    std::optional<glm::ivec2> cacheSize;
};

} // namespace Zor::Api::Ads
