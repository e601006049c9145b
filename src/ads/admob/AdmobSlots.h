#pragma once

#include "ads/AdSettings.h"
#include "ads/AdSlot.h"
#include "services/AdMob.h"

namespace Zor::Api::Ads {

/// An AdMob slot. One with an empty id never requests.
class AdmodSlotBase : public AdSlot {
public:
    void Request() final;

    Signal<const Services::AdMob::AdValue&, AdSlotFormat, const Placement&> onAdPaid;

protected:
    AdmodSlotBase(AdSlotFormat adType, std::string adSlotID, bool enableLog);

    void OnAdPaid(const Services::AdMob::AdValue& value);

    const std::string adSlotId;
};

/// The four formats that cover the screen.
class FullScreenAdmob : public AdmodSlotBase {
public:
    bool IsLoaded() const final { return ad && ad->CanShowAd(); }
    /// A rewarded ad stays until the next request replaces it.
    void Destroy() final;
    /// Without an ad, `onAdClosed` runs at once.
    void Show(Text showPlacement, Action onRewardSuccess, Action onAdClosed);

protected:
    FullScreenAdmob(AdSlotFormat adType, Services::AdMob::Format format, std::string slotID, bool enableLog);

private:
    bool IsRewarded() const {
        return AdType() == AdSlotFormat::Reward || AdType() == AdSlotFormat::RewardInter;
    }
    void DoRequest() final;
    void DropAd();
    void OnLoadCompleted(std::shared_ptr<Services::AdMob::FullScreenAd> loaded,
                         Services::OptionalAdError error);

    Services::AdMob::Format format;
    std::shared_ptr<Services::AdMob::FullScreenAd> ad;
};

template <AdSlotFormat kAdType, Services::AdMob::Format kFormat>
struct FullScreenAdmobOf final : FullScreenAdmob {
    FullScreenAdmobOf(std::string slotID, bool enableLog)
        : FullScreenAdmob(kAdType, kFormat, std::move(slotID), enableLog) {}
};

/// These two load by themselves from their construction on.
using AOAAdmob = FullScreenAdmobOf<AdSlotFormat::AOA, Services::AdMob::Format::AppOpen>;
using RewardedInterstitialAdmob =
    FullScreenAdmobOf<AdSlotFormat::RewardInter, Services::AdMob::Format::RewardedInterstitial>;
/// These two load when they are asked to.
using InterstitialAdmob = FullScreenAdmobOf<AdSlotFormat::Inter, Services::AdMob::Format::Interstitial>;
using RewardedVideoAdmob = FullScreenAdmobOf<AdSlotFormat::Reward, Services::AdMob::Format::Rewarded>;

/// A slot whose ad is a view over the game. It counts as loaded as soon as the view exists.
class ViewAdmob : public AdmodSlotBase {
public:
    bool IsLoaded() const final { return bool(ad); }

protected:
    using AdmodSlotBase::AdmodSlotBase;

    void CreateView(Services::AdMob::AdSize size, Services::AdMob::Position position);
    void DropView();

    virtual void OnViewLoaded() = 0;
    virtual void OnViewOpened() { OnAdFullScreenContentOpened(); }
    virtual void OnViewClosed() = 0;

    std::shared_ptr<Services::AdMob::BannerView> ad;
    bool isShowing = false;
    bool destroying = false;
};

class BannerAdmob final : public ViewAdmob {
public:
    BannerAdmob(std::string adSlotID, BannerSize size, bool useCollapsible, bool autoRefreshCollapsible,
                bool showOnBottom, bool enableLog);

    /// With `newUUID`, the next load asks for a fresh collapsible banner in place of a refresh.
    void Show(Text showPlacement, bool newUUID);
    void Show(Text showPlacement);
    void Hide() override;
    void Destroy() override;
    void SetCollapAutoRefresh(bool autoRefresh) { autoRefreshCollapsible = autoRefresh; }

    /// 0 without a view. The first positive measure stands for the rest of the run.
    float BannerHeight();
    float BannerHeightEstimate() const { return bannerHeightCache; }

private:
    void DoRequest() override;
    void CleanAd();
    void OnViewLoaded() override;
    void OnViewOpened() override;
    void OnViewClosed() override;

    Services::AdMob::AdSize bannerSize;
    Services::ScreenEdge bannerPosition;
    bool useCollapsible;
    bool autoRefreshCollapsible;
    std::string lastUUID;
    bool useNewUUID = false;
    float bannerHeightRatio = 1;
    float bannerHeightCache = 0;
};

class MRecAdmob final : public ViewAdmob {
public:
    MRecAdmob(std::string adSlotID, bool enableLog)
        : ViewAdmob(AdSlotFormat::MRec, std::move(adSlotID), enableLog) {}

    /// In pixels. A view that already exists keeps its place and size.
    void Show(Text showPlacement, Vector2 centerPoint, std::optional<glm::ivec2> size);
    void Hide() override;
    void Destroy() override;
    float Height() const { return ad ? ad->HeightInPixels() : 0; }

private:
    static constexpr Services::AdMob::AdSize kMediumRectangle{300, 250};

    void DoRequest() override;
    void OnViewLoaded() override;
    void OnViewClosed() override;

    Services::AdMob::AdSize adSize = kMediumRectangle;
    glm::ivec2 adPosition;
};

} // namespace Zor::Api::Ads
