#pragma once

#include "ads/AdSettings.h"
#include "ads/AdSlot.h"
#include "analytics/HeldCalls.h"

namespace Zor {

/// The events that both adapters raise. They outlast the adapter, and may be subscribed before it exists.
struct MediationEvents {
    using Text = const std::string&;

    Signal<Mediation, float> onBannerChanged;
    Signal<Mediation> onBannerDisplayed, onMRecDisplayed, onInterDisplayed, onInterClosed,
        onRewardVideoDisplayed;
    /// The hand-off: the network whose load the next one follows, and the placement.
    Signal<Mediation, Text> onBannerNewRequest, onMRecNewRequest, onInterNewRequest, onRewardVideoNewRequest;
    Signal<> onAdClicked, onInterLoaded, onRewardVideoLoaded;
    Signal<AdSlotFormat, Text> onAdFailedToLoad, onAdFailedToShow, onInterFailedToLoad,
        onRewardVideoFailedToLoad;

    /// Removes every handler that `owner` connected.
    void Disconnect(const Object& owner);
};

/// What both network adapters do alike: own a slot for each format in use, relay the slots'
/// callbacks as events, and hold early calls until the SDK is ready. An operation whose slot does
/// not exist does nothing, and calls none of its callbacks.
class IMediation {
public:
    using Text = const std::string&;

    virtual ~IMediation() = default;

    /// These wait for the SDK.
    void SetBannerAutoRequest(bool value) { SetAutoRequest(AdSlotFormat::Banner, value); }
    void SetMRecAutoRequest(bool value) { SetAutoRequest(AdSlotFormat::MRec, value); }
    void SetInterAutoRequest(bool value) { SetAutoRequest(AdSlotFormat::Inter, value); }
    void SetRewardVideoAutoRequest(bool value) { SetAutoRequest(AdSlotFormat::Reward, value); }
    void RequestInterstitial() { Request(AdSlotFormat::Inter); }
    void RequestRewardVideo() { Request(AdSlotFormat::Reward); }
    /// For a full-screen format, switching on also starts a load.
    void SetAutoRequest(AdSlotFormat format, bool value);
    void Request(AdSlotFormat format);

    /// Asking may start a load.
    bool HasInterstitial() { return Has(AdSlotFormat::Inter); }
    bool HasRewardVideo() { return Has(AdSlotFormat::Reward); }
    bool Has(AdSlotFormat format);

    void HideBanner() { Hide(AdSlotFormat::Banner); }
    void HideInterstitial() { Hide(AdSlotFormat::Inter); }
    void HideRewardVideo() { Hide(AdSlotFormat::Reward); }
    void DestroyBanner() { Release(AdSlotFormat::Banner); }
    void DestroyMRec() { Release(AdSlotFormat::MRec); }
    void DestroyInterstitial() { Release(AdSlotFormat::Inter); }
    void DestroyRewardVideo() { Release(AdSlotFormat::Reward); }

    void SetLogEnable(bool logEnable);

protected:
    using AdSlot = Api::Ads::AdSlot;

    IMediation(Mediation network, std::string logTag, MediationEvents& events)
        : network(network), logTag(std::move(logTag)), events(events) {}

    template <class Slot = AdSlot>
    Slot* SlotOf(AdSlotFormat format) const {
        return static_cast<Slot*>(slots[int(format)]);
    }

    /// Takes the slot over, and relays the callbacks that both networks report for its format.
    void Adopt(std::unique_ptr<AdSlot> slot);

    // The relays from the slots to the events. A hand-off after a closed ad names AdMob.
    void OnBannerChanged(float height);
    void OnBannerNewRequest(bool closeAd, Text placement);
    void OnBannerDisplayCallback();
    void OnAdClickedCallback();
    void OnMRecDisplayedCallback();
    void OnMRecNewRequest(bool closeAd, Text placement);
    void OnInterstitialLoadedCallback();
    void OnInterDisplayedCallback();
    void OnInterClosedCallback();
    void OnInterFailedToLoad(AdSlotFormat format, Text error);
    void OnInterNewRequest(bool closeAd, Text placement);
    void OnRewardedVideoAdLoaded();
    void OnRewardVideoDisplayedCallback();
    void OnRewardVideoFailedToLoad(AdSlotFormat format, Text error);
    void OnRewardVideoNewRequest(bool closeAd, Text placement);
    void OnAdFailedToLoad(AdSlotFormat format, Text error);
    void OnAdFailedToShow(AdSlotFormat format, Text error);
    /// Runs `call` on the format's slot: now, or when the SDK is ready.
    void WithSlot(AdSlotFormat format, std::function<void(AdSlot&)> call);
    /// The slots exist: replays the held calls.
    void CompleteInit();
    void Hide(AdSlotFormat format);
    void Release(AdSlotFormat format);
    /// Switches off and retires every format but the rewarded ones.
    void RemoveAds(Api::Ads::IAdSettings& settings);

    bool sdkInitCompleted = false;

private:
    Mediation NextLoadFrom(bool closeAd) const;

    Mediation network;
    std::string logTag;
    MediationEvents& events;
    std::array<AdSlot*, 8> slots{};
    std::vector<std::unique_ptr<AdSlot>> owned; ///< Retired ones too.
    HeldCalls callOnAvailable{logTag};
};

} // namespace Zor
