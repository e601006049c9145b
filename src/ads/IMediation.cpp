/*
 * Relays what the ad slots report to a set of shared signals, and steers callers' operations to
 * the slot of the right format. Each slot passes through Adopt, which wires it by format; after
 * that a slot callback runs a small handler here that emits the matching event, often with the
 * network added. Operations sent through WithSlot wait until CompleteInit opens the queue, so
 * slots have to be adopted before that. Has, Hide and Release act at once on whatever the slot
 * table holds.
 */
#include "ads/IMediation.h"

namespace Zor {

using enum AdSlotFormat;

// The signals are grouped by argument types, because the braced list in each loop needs pointers
// of one type. A new event has to join a group here, or its handlers stay connected after this
// call.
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
    // `owned` holds the slot for good, while `slots` holds a bare pointer to the current one of
    // each format. The slot lives on the heap, so the pointer stays valid when the vector grows.
    AdSlot& slot = *owned.emplace_back(std::move(made));
    const AdSlotFormat format = slot.AdType();
    slots[int(format)] = &slot;

    const auto on = [this](auto& callback, auto handler) {
        callback.Connect(std::bind_front(handler, this));
    };
    on(slot.onAdFailedToShow, &IMediation::OnAdFailedToShow);
    // Banner and MRec share the general load-failure event. Inter and Reward have their own,
    // connected in the switch, and formats that reach `default` get only the show-failure relay,
    // so the adapter must connect the rest.
    if (format == Banner || format == MRec) {
        on(slot.onAdFailedToLoad, &IMediation::OnAdFailedToLoad);
        on(slot.onAdClicked, &IMediation::OnAdClickedCallback);
    }
    switch (format) {
    case Banner:
        on(slot.onHeightChanged, &IMediation::OnBannerChanged);
        // A banner counts as displayed when it loads; the other formats use onAdDisplayed.
        on(slot.onAdLoaded, &IMediation::OnBannerDisplayCallback);
        return on(slot.onNewRequest, &IMediation::OnBannerNewRequest);
    case MRec:
        on(slot.onAdDisplayed, &IMediation::OnMRecDisplayedCallback);
        return on(slot.onNewRequest, &IMediation::OnMRecNewRequest);
    case Inter:
        on(slot.onAdLoaded, &IMediation::OnInterstitialLoadedCallback);
        on(slot.onAdFailedToLoad, &IMediation::OnInterFailedToLoad);
        on(slot.onAdDisplayed, &IMediation::OnInterDisplayedCallback);
        on(slot.onAdSuccess, &IMediation::OnInterClosedCallback);
        return on(slot.onNewRequest, &IMediation::OnInterNewRequest);
    case Reward:
        on(slot.onAdLoaded, &IMediation::OnRewardedVideoAdLoaded);
        on(slot.onAdFailedToLoad, &IMediation::OnRewardVideoFailedToLoad);
        on(slot.onAdDisplayed, &IMediation::OnRewardVideoDisplayedCallback);
        return on(slot.onNewRequest, &IMediation::OnRewardVideoNewRequest);
    default: return;
    }
}

// For an adapter whose own network is admob both branches agree, so the flag changes the result
// only for the other network.
Mediation IMediation::NextLoadFrom(bool closeAd) const {
    // A closed ad is reported as AdMob's, which keeps the next load with ironSource.
    return closeAd ? Mediation::admob : network;
}

void IMediation::OnBannerChanged(float height) {
    events.onBannerChanged.Emit(network, height);
}

// The closed flag is ignored here: a banner hand-off names the adapter's own network, while the
// other formats go through NextLoadFrom.
void IMediation::OnBannerNewRequest(bool, Text placement) {
    events.onBannerNewRequest.Emit(network, placement);
}

void IMediation::OnBannerDisplayCallback() {
    events.onBannerDisplayed.Emit(network);
}

void IMediation::OnAdClickedCallback() {
    events.onAdClicked.Emit();
}

void IMediation::OnMRecDisplayedCallback() {
    events.onMRecDisplayed.Emit(network);
}

void IMediation::OnMRecNewRequest(bool closeAd, Text placement) {
    events.onMRecNewRequest.Emit(NextLoadFrom(closeAd), placement);
}

void IMediation::OnInterstitialLoadedCallback() {
    events.onInterLoaded.Emit();
}

void IMediation::OnInterDisplayedCallback() {
    events.onInterDisplayed.Emit(network);
}

void IMediation::OnInterClosedCallback() {
    events.onInterClosed.Emit(network);
}

void IMediation::OnInterFailedToLoad(AdSlotFormat format, Text error) {
    events.onInterFailedToLoad.Emit(format, error);
}

void IMediation::OnInterNewRequest(bool closeAd, Text placement) {
    events.onInterNewRequest.Emit(NextLoadFrom(closeAd), placement);
}

void IMediation::OnRewardedVideoAdLoaded() {
    events.onRewardVideoLoaded.Emit();
}

void IMediation::OnRewardVideoDisplayedCallback() {
    events.onRewardVideoDisplayed.Emit(network);
}

void IMediation::OnRewardVideoFailedToLoad(AdSlotFormat format, Text error) {
    events.onRewardVideoFailedToLoad.Emit(format, error);
}

void IMediation::OnRewardVideoNewRequest(bool closeAd, Text placement) {
    events.onRewardVideoNewRequest.Emit(NextLoadFrom(closeAd), placement);
}

void IMediation::OnAdFailedToLoad(AdSlotFormat format, Text error) {
    events.onAdFailedToLoad.Emit(format, error);
}

void IMediation::OnAdFailedToShow(AdSlotFormat format, Text error) {
    events.onAdFailedToShow.Emit(format, error);
}

void IMediation::WithSlot(AdSlotFormat format, std::function<void(AdSlot&)> call) {
    // The slot is looked up when the call runs, not when it is made. A call held before the slot
    // was adopted therefore finds it, and one whose slot RemoveAds has since taken out does
    // nothing.
    callOnAvailable.RunOrHold([this, format, call = std::move(call)] {
        if (AdSlot* slot = SlotOf(format)) call(*slot);
    });
}

void IMediation::CompleteInit() {
    // The queue opens before the flag is set, so a held call that runs inside Open still sees
    // sdkInitCompleted as false.
    callOnAvailable.Open();
    sdkInitCompleted = true;
}

void IMediation::SetAutoRequest(AdSlotFormat format, bool value) {
    WithSlot(format, [=](AdSlot& slot) {
        slot.SetAutoRequest(value);
        // The answer is dropped: the query is made because asking may start a load. It comes after
        // the setting, so the slot already has the new value.
        if (format != Banner && format != MRec) slot.IsAvailable();
    });
}

void IMediation::Request(AdSlotFormat format) {
    WithSlot(format, [=, this](AdSlot& slot) {
        Logs::Log(logTag + (format == Inter ? "RequestInterstitial" : "RequestRewardVideo") + " triggered");
        slot.Request();
    });
}

// Not held for the SDK: while the slot does not exist the answer is false and no load starts.
bool IMediation::Has(AdSlotFormat format) {
    return SlotOf(format) && SlotOf(format)->IsAvailable();
}

void IMediation::Hide(AdSlotFormat format) {
    if (AdSlot* slot = SlotOf(format)) slot->Hide();
}

// The slot stays in the table after Destroy, so later calls still reach it, unlike after
// RemoveAds.
void IMediation::Release(AdSlotFormat format) {
    if (AdSlot* slot = SlotOf(format)) slot->Destroy();
}

void IMediation::SetLogEnable(bool logEnable) {
    for (AdSlot* slot : slots)
        if (slot) slot->SetLogEnable(logEnable);
}

void IMediation::RemoveAds(Api::Ads::IAdSettings& settings) {
    settings.RemoveAds();
    // The table entry is cleared before Retire runs, so code that Retire triggers no longer finds
    // the slot. The object itself stays in `owned` and is not deleted here.
    for (const AdSlotFormat format : {Inter, Banner, MRec, AOA})
        if (AdSlot* slot = std::exchange(slots[int(format)], nullptr)) slot->Retire();
}

} // namespace Zor
