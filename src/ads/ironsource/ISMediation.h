#pragma once

#include "ads/IMediation.h"
#include "services/IronSource.h"

namespace Zor::Api::Ads {

struct ISEvents : MediationEvents {
    Signal<const Services::IronSource::AdInfo&, AdSlotFormat, const AdSlot::Placement&> onAdPaid;

    /// Removes every handler that `owner` connected, this one included.
    void Disconnect(const Object& owner);
};

/// The ironSource adapter. Creating it starts the SDK with the stored consent, which reads as
/// given when there is none: create it only once the consent question is settled.
class ISMediation final : public SingletonBehaviourDontDestroy<ISMediation>, public IMediation {
public:
    ISMediation() : IMediation(Mediation::ironSource, "[Ads.IS] ", Events()) {}
    static ISEvents& Events() { return PerRun<ISEvents>(); }

    /// These two wait for the SDK.
    void ShowBanner(Text placement);
    void ShowMRec(Text placement);
    void HideMrec() { Hide(AdSlotFormat::MRec); }
    float BannerHeight() const;
    float BannerHeightEstimate() const;
    float MRecHeight() const;

    void ShowInterstitial(Text placement, Action onAdClosed);
    void ShowRewardVideo(Text placement, Action onGetRewardSuccess, Action onAdClosed);

    /// Opens the SDK's test suite, once the SDK is ready.
    void ShowDebugger();
    void OnPause(bool isPaused);
    void OnRemoveAds() { RemoveAds(ISSettings::OrOff()); }

private:
    void OnAwake() override;
    void OnInitCompleted();
    /// Each makes its slot, unless the format is off or the slot exists.
    void InitInterstitialAd(const ISSettings& config);
    void InitRewardedVideoAd(const ISSettings& config);
    void InitBannerAd(const ISSettings& config);
    void InitMRecAd(const ISSettings& config);
    void OnAdPaidCallback(const Services::IronSource::AdInfo& adInfo, AdSlotFormat format,
                          const AdSlot::Placement& placement);

    template <class Slot, class... Arguments>
    void Create(AdSlotFormat format, Arguments... arguments);
};

/// The start of ironSource's ad-quality SDK, and its two further calls.
class AdQualityIronSource {
public:
    using Sdk = Services::AdQuality;

    static void Init(const std::string& appKey, bool testMode = false, const std::string& userId = {});
    static void ChangeUserId(const std::string& userId);
    static void LogAdRevenue(double revenue, Sdk::AdType adType,
                             Sdk::MediationNetwork network = Sdk::MediationNetwork::SelfMediated);
};

} // namespace Zor::Api::Ads
