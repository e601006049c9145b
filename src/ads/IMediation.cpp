#include "ads/IMediation.h"

namespace Zor {

using enum AdSlotFormat;

void MediationEvents::Disconnect(const Object& owner) {
    for (auto* event :
         {&onBannerDisplayed, &onMRecDisplayed, &onInterDisplayed, &onInterClosed, &onRewardVideoDisplayed})
        event->Disconnect(owner);
    for (auto* event : {&onBannerNewRequest, &onMRecNewRequest, &onInterNewRequest, &onRewardVideoNewRequest})
        event->Disconnect(owner);
    for (auto* event : {&onAdClicked, &onInterLoaded, &onRewardVideoLoaded})
        event->Disconnect(owner);
    for (auto* event :
         {&onAdFailedToLoad, &onAdFailedToShow, &onInterFailedToLoad, &onRewardVideoFailedToLoad})
        event->Disconnect(owner);
    onBannerChanged.Disconnect(owner);
}

void IMediation::Adopt(std::unique_ptr<AdSlot> made) {
    AdSlot& slot = *owned.emplace_back(std::move(made));
    const AdSlotFormat format = slot.AdType();
    slots[int(format)] = &slot;

    const auto relay = [](auto& from, auto& to) {
        from.Connect([&to](auto... arguments) { to.Emit(arguments...); });
    };
    const auto relayNamed = [this](Signal<>& from, Signal<Mediation>& to) {
        from.Connect([this, &to] { to.Emit(network); });
    };
    // A closed ad is reported as AdMob's, which keeps the next load with ironSource.
    const auto handOff = [&](Signal<Mediation, Text>& to) {
        slot.onNewRequest.Connect([this, &to, format](bool closeAd, Text placement) {
            to.Emit(closeAd && format != Banner ? Mediation::admob : network, placement);
        });
    };

    relay(slot.onAdFailedToShow, events.onAdFailedToShow);
    if (format == Banner || format == MRec) {
        relay(slot.onAdFailedToLoad, events.onAdFailedToLoad);
        relay(slot.onAdClicked, events.onAdClicked);
    }
    switch (format) {
    case Banner:
        slot.onHeightChanged.Connect([this](float height) { events.onBannerChanged.Emit(network, height); });
        relayNamed(slot.onAdLoaded, events.onBannerDisplayed);
        return handOff(events.onBannerNewRequest);
    case MRec:
        relayNamed(slot.onAdDisplayed, events.onMRecDisplayed);
        return handOff(events.onMRecNewRequest);
    case Inter:
        relay(slot.onAdLoaded, events.onInterLoaded);
        relay(slot.onAdFailedToLoad, events.onInterFailedToLoad);
        relayNamed(slot.onAdDisplayed, events.onInterDisplayed);
        relayNamed(slot.onAdSuccess, events.onInterClosed);
        return handOff(events.onInterNewRequest);
    case Reward:
        relay(slot.onAdLoaded, events.onRewardVideoLoaded);
        relay(slot.onAdFailedToLoad, events.onRewardVideoFailedToLoad);
        relayNamed(slot.onAdDisplayed, events.onRewardVideoDisplayed);
        return handOff(events.onRewardVideoNewRequest);
    default: return;
    }
}

void IMediation::WithSlot(AdSlotFormat format, std::function<void(AdSlot&)> call) {
    callOnAvailable.RunOrHold([this, format, call = std::move(call)] {
        if (AdSlot* slot = SlotOf(format)) call(*slot);
    });
}

void IMediation::CompleteInit() {
    callOnAvailable.Open();
    sdkInitCompleted = true;
}

void IMediation::SetAutoRequest(AdSlotFormat format, bool value) {
    WithSlot(format, [=](AdSlot& slot) {
        slot.SetAutoRequest(value);
        if (format != Banner && format != MRec) slot.IsAvailable();
    });
}

void IMediation::Request(AdSlotFormat format) {
    WithSlot(format, [=, this](AdSlot& slot) {
        Logs::Log(logTag + (format == Inter ? "RequestInterstitial" : "RequestRewardVideo") + " triggered");
        slot.Request();
    });
}

bool IMediation::Has(AdSlotFormat format) {
    return SlotOf(format) && SlotOf(format)->IsAvailable();
}

void IMediation::Hide(AdSlotFormat format) {
    if (AdSlot* slot = SlotOf(format)) slot->Hide();
}

void IMediation::Release(AdSlotFormat format) {
    if (AdSlot* slot = SlotOf(format)) slot->Destroy();
}

void IMediation::SetLogEnable(bool logEnable) {
    for (AdSlot* slot : slots)
        if (slot) slot->SetLogEnable(logEnable);
}

void IMediation::RemoveAds(Api::Ads::IAdSettings& settings) {
    settings.RemoveAds();
    for (const AdSlotFormat format : {Inter, Banner, MRec, AOA})
        if (AdSlot* slot = std::exchange(slots[int(format)], nullptr)) slot->Retire();
}

} // namespace Zor
