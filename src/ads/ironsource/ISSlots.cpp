/*
 * Fits ironSource's shared channels to the cycle of AdSlot. The SDK holds the ads itself, so a
 * slot has no ad object: it subscribes to its channel when constructed and then calls the SDK's
 * global functions. The interstitial and the rewarded video ask the SDK whether an ad is ready,
 * while the banner and the MRec track that in isLoaded. Those two share one channel and one SDK
 * banner, so a signal or a destroy call does not tell them apart.
 */
#include "ads/ironsource/ISSlots.h"

#include "ads/AdsExtension.h"
#include "analytics/ParameterBuilder.h"

#include <fmt/format.h>

namespace Zor::Api::Ads {
namespace {

using Services::IronSource;
using Services::OptionalAdError;
using SizeKind = IronSource::BannerSize::Kind;

constexpr float kPhoneBannerDp = 50;
constexpr float kTabletBannerDp = 90;
constexpr int kTabletWidthDp = 720;

IronSource& Sdk() {
    return Services::Get<IronSource>();
}

std::string RevenueText(const IronSource::AdInfo& ad) {
    // An unknown revenue gives an empty text, which keeps it apart from a revenue of 0.
    return ad.revenue ? Analytics::ToText(*ad.revenue) : "";
}

std::string Describe(IronSource::OptionalAdInfo ad) {
    if (!ad) return " adInfo=";
    return fmt::format(" adInfo=(adNetwork={}, instanceName={}, revenue={})", ad->adNetwork, ad->instanceName,
                       RevenueText(*ad));
}

} // namespace

// `paidOn` picks the signal that counts as payment: loaded for the banner, opened for the other
// three formats. The handlers call OnLoaded and OnClosed as virtual methods, so the overrides
// below take part.
ISSlotBase::ISSlotBase(AdSlotFormat adType, bool enableLog, Channel& channel, Signal<Info> Channel::*paidOn)
    : AdSlot("IronSource", adType, enableLog) {
    channel.loaded.Connect(*this, [this](Info ad) { OnLoaded(ad); });
    channel.closed.Connect(*this, [this](Info ad) { OnClosed(ad); });
    channel.loadFailed.Connect(*this, [this](OptionalAdError error) {
        if (error) OnAdFailedToLoad(error);
    });
    channel.opened.Connect(*this, [this](Info ad) {
        if (ad) OnAdFullScreenContentOpened();
    });
    channel.showFailed.Connect(
        *this, [this](OptionalAdError error, Info ad) { OnAdFullScreenContentFailed(error, Describe(ad)); });
    (channel.*paidOn).Connect(*this, [this](Info ad) {
        if (!ad) return;
        Log("OnAdPaid. (value: " + RevenueText(*ad));
        // The handler gets its own copy of the ad info and does not rely on `ad` after this
        // callback.
        SafeCallback([this, record = *ad] { onAdPaid.Emit(record, AdType(), placement); });
    });
}

void ISSlotBase::OnLoaded(Info ad) {
    if (ad) OnAdLoaded(Describe(ad));
}

void ISSlotBase::OnClosed(Info ad) {
    if (ad) OnAdFullScreenContentClosed();
}

ViewIS::ViewIS(AdSlotFormat adType, bool showOnBottom, bool enableLog, Signal<Info> Channel::*paidOn)
    : ISSlotBase(adType, enableLog, Sdk().banner, paidOn),
      adPosition(showOnBottom ? Services::ScreenEdge::Bottom : Services::ScreenEdge::Top) {
    Sdk().banner.clicked.Connect(*this, [this](Info) { OnAdClicked(); });
}

void ViewIS::Display() {
    Log("Show Start.");
    isShowing = true;
    Sdk().DisplayBanner();
}

// Does not check that a banner is loaded: BannerIS::CleanAd and MRecIS::Destroy do so first.
void ViewIS::DropView() {
    Log("Destroyed.");
    isLoaded = isRequesting = isShowing = false;
    Sdk().DestroyBanner();
}

BannerIS::BannerIS(BannerSize size, bool showOnBottom, bool enableLog)
    : ViewIS(AdSlotFormat::Banner, showOnBottom, enableLog, &Channel::loaded) {
    using namespace AdsExtension;
    adSize.kind = size == BannerSize::Banner_320x50 ? SizeKind::Banner : SizeKind::Smart;
    if (size == BannerSize::AdaptiveBanner) {
        const float width = Sdk().DeviceScreenWidth();
        // The height is scaled by the screen density: where Dpi() is three times kBaseDpi, a
        // height of 60 becomes 180.
        adSize.container = {width, Sdk().MaximalAdaptiveHeight(width) * Dpi() / kBaseDpi};
    }
    // Estimates the height from the screen width, as the SDK is not asked for it: 720dp or more
    // takes 90, 719dp takes 50, each times the ratio.
    if (size == BannerSize::AdaptiveBanner || size == BannerSize::SmartBanner)
        bannerHeight =
            BannerHeightRatio() *
            (PixelToDp(float(Screen::Width())) >= kTabletWidthDp ? kTabletBannerDp : kPhoneBannerDp);
    else
        bannerHeight = float(DpToPixel(kPhoneBannerDp));
}

void BannerIS::DoRequest() {
    // A request that runs after Destroy loads nothing, and must clear isRequesting itself because
    // no answer will come.
    if (destroying) {
        isRequesting = false;
        return;
    }
    Log("Request starting...");
    CleanAd();
    Sdk().LoadBanner(adSize, adPosition);
}

void BannerIS::CleanAd() {
    if (!isLoaded) return;
    DropView();
    PostHeight(0);
}

void BannerIS::OnLoaded(Info ad) {
    if (ad) {
        ISSlotBase::OnLoaded(ad);
        isShowing = isLoaded = true;
        PostHeight(bannerHeight);
    }
    // A Destroy during the load found isLoaded false and could only leave its flag, so the banner
    // is dropped now. This follows PostHeight, so the last height posted is 0.
    if (destroying) CleanAd();
}

void BannerIS::OnClosed(Info) {
    Log("OnAdFullScreenContentClosed");
    // A closed banner counts as gone, so the state is reset without a call to DestroyBanner.
    isShowing = isLoaded = false;
    PostHeight(0);
}

void BannerIS::Show(Text showPlacement) {
    SetPlacement(showPlacement);
    destroying = false;
    if (!IsAvailable()) return Request();
    if (isShowing) return;
    Display();
    PostHeight(bannerHeight);
}

void BannerIS::Hide() {
    if (!isLoaded) return;
    // isLoaded stays true, so Show can display the same banner again without a load.
    isShowing = false;
    Sdk().HideBanner();
    PostHeight(0);
}

void BannerIS::Destroy() {
    // Set even when nothing is loaded, so that DoRequest and OnLoaded see it until the next Show.
    destroying = true;
    Log("Destroy triggered.");
    CleanAd();
}

MRecIS::MRecIS(std::optional<glm::ivec2> size, bool showOnBottom, bool enableLog)
    : ViewIS(AdSlotFormat::MRec, showOnBottom, enableLog, &Channel::opened) {
    adSize.kind = SizeKind::Rectangle;
    // A given size replaces the SDK's standard rectangle.
    if (size) adSize = {SizeKind::Custom, size->x, size->y};
}

void MRecIS::DoRequest() {
    Log("Request starting...");
    Destroy();
    // Destroy may just have set this flag for the request now starting, and OnLoaded would then
    // drop the new ad.
    destroying = false;
    Sdk().LoadBanner(adSize, adPosition);
}

void MRecIS::OnLoaded(Info ad) {
    // Set before the base class reports the load, so its handlers already find the MRec loaded.
    isShowing = isLoaded = true;
    ISSlotBase::OnLoaded(ad);
    if (destroying) Destroy();
}

void MRecIS::OnClosed(Info) {
    Log("OnAdFullScreenContentClosed");
    isLoaded = isShowing = false;
    NewRequest(true);
}

void MRecIS::Show(Text showPlacement) {
    SetPlacement(showPlacement);
    destroying = false;
    if (!isShowing && IsAvailable()) Display();
}

void MRecIS::Hide() {
    if (!isLoaded) return;
    // Clears isLoaded too, where the banner keeps it, so a second Hide returns at once.
    isLoaded = isShowing = false;
    Sdk().HideBanner();
}

void MRecIS::Destroy() {
    if (isLoaded)
        DropView();
    else if (isRequesting)
        destroying = true;
}

InterstitialIS::InterstitialIS(bool enableLog)
    : ISSlotBase(AdSlotFormat::Inter, enableLog, Sdk().interstitial, &Channel::opened) {}

bool InterstitialIS::IsLoaded() const {
    // The SDK is asked each time, so the answer follows its state without a flag here.
    return Sdk().IsInterstitialReady();
}

void InterstitialIS::DoRequest() {
    Log("Request starting...");
    Sdk().LoadInterstitial();
}

void InterstitialIS::Show(Text showPlacement, Action callback) {
    if (BeginShow(showPlacement, {}, std::move(callback))) Sdk().ShowInterstitial(showPlacement);
}

void InterstitialIS::OnClosed(Info ad) {
    // Closing is the success of an interstitial, and is signalled before the base class handles
    // the close.
    SafeCallback([this] { onAdSuccess.Emit(); });
    ISSlotBase::OnClosed(ad);
}

RewardedVideoIS::RewardedVideoIS(bool enableLog)
    : ISSlotBase(AdSlotFormat::Reward, enableLog, Sdk().rewardedVideo, &Channel::opened) {
    // Only logged: it does not count as a failed load.
    Sdk().rewardedVideo.unavailable.Connect(*this, [this] { LogError("OnAdUnavailable"); });
    Sdk().rewardedVideo.rewarded.Connect(*this, [this](Info) { OnRewardVideoEarnedReward(); });
    Sdk().SetManualLoadRewardedVideo(true);
}

bool RewardedVideoIS::IsLoaded() const {
    return Sdk().IsRewardedVideoAvailable();
}

void RewardedVideoIS::DoRequest() {
    Log("Request starting...");
    Sdk().LoadRewardedVideo();
}

void RewardedVideoIS::Show(Text showPlacement, Action onRewardSuccess, Action onAdClosed) {
    // The SDK call takes no callbacks. The reward arrives through the rewarded signal connected in
    // the constructor, and the close through the channel's closed signal.
    if (BeginShow(showPlacement, std::move(onRewardSuccess), std::move(onAdClosed)))
        Sdk().ShowRewardedVideo(showPlacement);
}

} // namespace Zor::Api::Ads
