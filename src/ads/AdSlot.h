#pragma once

#include "analytics/AdTypes.h"
#include "core/Zor.h"
#include "engine/base/Signal.h"
#include "services/AdNetwork.h"

namespace Zor::Api::Ads {

constexpr const char* BoolText(bool value) {
    return value ? "True" : "False";
}

/// One ad format of one network.
class IAd : public Object {
public:
    /// Whether the slot requests again by itself after a close or a failure.
    virtual bool AutoRequest() const = 0;
    virtual void SetAutoRequest(bool value) = 0;
    virtual void Request() = 0;
    /// These two do nothing for a format that has nothing to hide or release.
    virtual void Hide() {}
    virtual void Destroy() {}
};

/// The life cycle that the slots of both networks share: request with a growing back-off, hold,
/// show. Every callback but the click is posted through `Excutor`, so its listeners never run
/// inside the SDK's event.
class AdSlot : public IAd {
public:
    using Text = const std::string&;
    /// Nothing until a show call has given one.
    using Placement = std::optional<std::string>;

    bool AutoRequest() const final { return autoRequest; }
    void SetAutoRequest(bool value) final;
    /// Loads after `RetryDelayTime`, once online. Does nothing while a request is under way.
    void Request() override;
    /// Whether an ad is loaded. If not, with `AutoRequest` on, this starts a request.
    bool IsAvailable();
    virtual bool IsLoaded() const = 0;

    /// Ends the slot's service: it loads nothing more, but an ad that is up still reports its end.
    void Retire();

    std::string_view AdSponsor() const { return sponsor; }
    AdSlotFormat AdType() const { return adType; }
    /// 1 s, doubling with each failure up to 64 s.
    float RetryDelayTime() const;
    void SetLogEnable(bool enable) { enableLog = enable; }
    /// An empty placement keeps the last one.
    void SetPlacement(Text value);

    Signal<> onAdLoaded, onAdDisplayed, onAdClicked;
    /// The ad was closed; raised ahead of the caller's own close callback.
    Signal<> onAdSuccess;
    Signal<AdSlotFormat, Text> onAdFailedToLoad, onAdFailedToShow;
    /// Hands the next load to the owner: whether the last ad was closed, and the placement.
    Signal<bool, Text> onNewRequest;
    /// Only banners raise this.
    Signal<float> onHeightChanged;

protected:
    AdSlot(std::string_view sponsor, AdSlotFormat adType, bool enableLog)
        : sponsor(sponsor), adType(adType), enableLog(enableLog) {}

    virtual void DoRequest() = 0;
    void NewRequest(bool closeAd);

    /// Stores the caller's callbacks if there is an ad to show, and otherwise runs `onClosed`.
    bool BeginShow(Text showPlacement, Action onReward, Action onClosed);

    /// `logSuffix` goes after the event's name in the log.
    void OnAdLoaded(Text logSuffix = {});
    void OnAdFailedToLoad(Services::OptionalAdError error);
    void OnAdFullScreenContentOpened();
    void OnAdFullScreenContentClosed();
    void OnAdFullScreenContentFailed(Services::OptionalAdError error, Text logSuffix = {});
    void OnRewardVideoEarnedReward();
    void OnAdClicked();

    void SafeCallback(Action callback);
    void PostHeight(float height);
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

    bool isRequesting = false;
    Placement placement;

private:
    std::string LogLine(std::string_view message) const;

    std::string_view sponsor;
    AdSlotFormat adType;
    bool enableLog;
    bool autoRequest = false;
    bool retired = false;
    int retryCount = 0;
    Action onAdClose;
    Action onRewardSuccess;
};

} // namespace Zor::Api::Ads
