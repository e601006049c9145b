/*
 * Carries one ad slot through requesting, loading, showing and closing, and then asks for the next
 * ad. Show code starts with BeginShow, and the On methods report what became of the ad.
 * isRequesting allows one request at a time, and retryCount stretches the wait after each failure.
 * Apart from clicks, events reach listeners through SafeCallback, which schedules them on Excutor.
 */
#include "ads/AdSlot.h"

#include "core/Excutor.h"

#include <fmt/format.h>

namespace Zor::Api::Ads {
namespace {

constexpr int kLongestBackOffExponent = 6;

std::string ErrorText(Services::OptionalAdError error) {
    return error ? fmt::format("{}_{}", error->code, error->message) : "UNKNOW";
}

} // namespace

void AdSlot::SetAutoRequest(bool value) {
    autoRequest = value;
    Log(fmt::format("AutoRequest={}", BoolText(value)));
}

// Doubles with each failure in a row: 1 second at first, 8 after three failures, and 64 from the
// sixth on.
float AdSlot::RetryDelayTime() const {
    return float(1 << std::min(kLongestBackOffExponent, retryCount));
}

// The flag stays up from here until a load or a failure is reported, so calls in between are
// dropped.
void AdSlot::Request() {
    if (std::exchange(isRequesting, true)) return;
    Log(fmt::format("Request after {}s, retry={}", RetryDelayTime(), retryCount));
    Excutor::Schedule(WhileAlive([this] {
                          // Checked when the delay is over, since the slot may have been retired
                          // in the meantime.
                          if (!retired) DoRequest();
                      }),
                      RetryDelayTime(), true);
}

// Not a plain query: with automatic requests on, asking for an ad that is not loaded also requests
// one.
bool AdSlot::IsAvailable() {
    const bool loaded = IsLoaded();
    if (!loaded && autoRequest) Request();
    return loaded;
}

void AdSlot::Retire() {
    SetAutoRequest(false);
    Destroy();
    retired = true;
}

void AdSlot::SetPlacement(Text value) {
    // An empty placement keeps the previous one.
    if (!value.empty()) placement = value;
}

// Without automatic requests the decision passes to the listeners of onNewRequest. The placement
// is read when the callback runs, not when it is queued.
void AdSlot::NewRequest(bool closeAd) {
    if (autoRequest)
        Request();
    else
        SafeCallback([this, closeAd] { onNewRequest.Emit(closeAd, placement.value_or("")); });
}

// The result tells the caller whether to go on and present the ad. On a refusal onClosed is still
// called, so a flow waiting for the ad can continue, and onReward is dropped.
bool AdSlot::BeginShow(Text showPlacement, Action onReward, Action onClosed) {
    SetPlacement(showPlacement);
    const bool available = IsAvailable();
    if (adType == AdSlotFormat::Inter)
        Log(available ? "Show start.." : "Show failed: ad not ready. Invoke callback.");
    else if (adType != AdSlotFormat::AOA)
        Log(available ? "Show start..." : "Show failed: ad not ready. Invoke onClosed callback.");

    // A refused call leaves the callbacks alone: they may belong to an ad that is still up.
    if (available) {
        onRewardSuccess = std::move(onReward);
        onAdClose = std::move(onClosed);
    } else {
        Call(onClosed);
    }
    return available;
}

void AdSlot::OnAdLoaded(Text logSuffix) {
    Log("OnAdLoaded" + logSuffix + ".");
    isRequesting = false;
    retryCount = 0;
    SafeCallback([this] { onAdLoaded.Emit(); });
}

void AdSlot::OnAdFailedToLoad(Services::OptionalAdError error) {
    const std::string text = ErrorText(error);
    LogError("OnAdFailedToLoad errormsg=" + text);
    // Cleared before NewRequest runs, or Request would return at once. The count is already raised
    // by then, so the first retry waits 2 seconds.
    isRequesting = false;
    ++retryCount;
    SafeCallback([this, text] {
        onAdFailedToLoad.Emit(adType, text);
        NewRequest(false);
    });
}

void AdSlot::OnAdFullScreenContentOpened() {
    Log("OnAdFullScreenContentOpened");
    SafeCallback([this] { onAdDisplayed.Emit(); });
}

void AdSlot::OnAdFullScreenContentClosed() {
    Log("OnAdFullScreenContentClosed");
    // Taking the callback out of its field means that it runs at most once per show.
    SafeCallback(std::exchange(onAdClose, {}));
    NewRequest(true);
}

void AdSlot::OnAdFullScreenContentFailed(Services::OptionalAdError error, Text logSuffix) {
    const std::string text = ErrorText(error);
    LogError("OnAdFullScreenContentFailed error=" + text + logSuffix);
    // The close callback is taken out now but runs after the failure event and before the new
    // request.
    SafeCallback([this, text, onClosed = std::exchange(onAdClose, {})] {
        onAdFailedToShow.Emit(adType, text);
        Call(onClosed);
        NewRequest(false);
    });
}

void AdSlot::OnRewardVideoEarnedReward() {
    Log("OnEarnedReward successfully.");
    SafeCallback(std::exchange(onRewardSuccess, {}));
}

void AdSlot::OnAdClicked() {
    Log("OnAdClicked");
    onAdClicked.Emit();
}

// Ignores an empty action, so callers can pass a callback that was never set.
void AdSlot::SafeCallback(Action callback) {
    if (callback) Excutor::Schedule(WhileAlive(std::move(callback)));
}

void AdSlot::PostHeight(float height) {
    SafeCallback([this, height] { onHeightChanged.Emit(height); });
}

void AdSlot::Log(std::string_view message) const {
    if (enableLog) Engine::Log::Info(LogLine(message));
}

void AdSlot::LogError(std::string_view message) const {
    Engine::Log::Error(LogLine(message));
}

std::string AdSlot::LogLine(std::string_view message) const {
    return fmt::format("[Ads.{}.{}] {}", sponsor, ToString(adType), message);
}

} // namespace Zor::Api::Ads
