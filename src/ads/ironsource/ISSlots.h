#pragma once

#include "ads/AdSettings.h"
#include "ads/AdSlot.h"
#include "services/IronSource.h"

namespace Zor::Api::Ads {

/// An ironSource slot. It listens to one channel of the SDK, and ignores an event whose record is missing.
class ISSlotBase : public AdSlot {
public:
    Signal<const Services::IronSource::AdInfo&, AdSlotFormat, const Placement&> onAdPaid;

protected:
    using Channel = Services::IronSource::Channel;
    using Info = Services::IronSource::OptionalAdInfo;

    /// `paidOn` is the event that stands for an impression.
    ISSlotBase(AdSlotFormat adType, bool enableLog, Channel& channel, Signal<Info> Channel::*paidOn);

    virtual void OnLoaded(Info ad);
    virtual void OnClosed(Info ad);
};

/// A slot that shows through the SDK's one banner. A loaded ad counts as showing at once.
class ViewIS : public ISSlotBase {
public:
    bool IsLoaded() const final { return isLoaded; }

protected:
    ViewIS(AdSlotFormat adType, bool showOnBottom, bool enableLog, Signal<Info> Channel::*paidOn);

    void Display();
    void DropView();

    Services::IronSource::BannerSize adSize;
    Services::ScreenEdge adPosition;
    bool isLoaded = false;
    bool isShowing = false;
    bool destroying = false;
};

class BannerIS final : public ViewIS {
public:
    BannerIS(BannerSize size, bool showOnBottom, bool enableLog);

    void Show(Text showPlacement);
    /// The banner stays loaded.
    void Hide() override;
    void Destroy() override;

    float BannerHeight() const { return isShowing ? bannerHeight : 0; }
    float BannerHeightEstimate() const { return bannerHeight; }

private:
    void DoRequest() override;
    void CleanAd();
    void OnLoaded(Info ad) override;
    void OnClosed(Info ad) override;

    float bannerHeight = 0;
};

class MRecIS final : public ViewIS {
public:
    MRecIS(std::optional<glm::ivec2> size, bool showOnBottom, bool enableLog);

    void Show(Text showPlacement);
    /// A hidden rectangle is loaded anew before it shows again.
    void Hide() override;
    void Destroy() override;
    float Height() const { return isShowing ? float(adSize.height) : 0; }

private:
    void DoRequest() override;
    void OnLoaded(Info ad) override;
    void OnClosed(Info ad) override;
};

class InterstitialIS final : public ISSlotBase {
public:
    explicit InterstitialIS(bool enableLog);

    bool IsLoaded() const override;
    void Show(Text showPlacement, Action callback);

private:
    void DoRequest() override;
    void OnClosed(Info ad) override;
};

class RewardedVideoIS final : public ISSlotBase {
public:
    explicit RewardedVideoIS(bool enableLog);

    bool IsLoaded() const override;
    /// The reward may come before or after the close.
    void Show(Text showPlacement, Action onRewardSuccess, Action onAdClosed);

private:
    void DoRequest() override;
};

} // namespace Zor::Api::Ads
