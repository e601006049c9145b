/*
 * Fits AdMob's ads to the request, show and close cycle of AdSlot. A full-screen slot receives a
 * finished ad from its load callback and connects that ad's signals. A view slot creates its view
 * first, connects it and only then loads it. In both cases DoRequest drops the previous ad before
 * asking for another. The banner and the MRec also share the flags isShowing and destroying,
 * through which Show, Hide and Destroy steer a load that answers later.
 */
#include "ads/admob/AdmobSlots.h"

#include "ads/AdsExtension.h"

#include <fmt/format.h>

#include <random>

namespace Zor::Api::Ads {
namespace {

using Services::AdMob;
using Services::OptionalAdError;
using Services::ScreenEdge;

// Sizes given by two numbers are of the Fixed kind, which the BannerAdmob constructor tests to
// decide on the height ratio. A size without a case becomes anchored adaptive.
AdMob::AdSize ConvertAdsize(BannerSize size) {
    switch (size) {
    case BannerSize::SmartBanner: return {.kind = AdMob::AdSize::Kind::Smart};
    case BannerSize::Banner_320x50: return {320, 50};
    case BannerSize::IABBanner_468x60: return {468, 60};
    case BannerSize::Leaderboard_728x90: return {728, 90};
    default: return {.kind = AdMob::AdSize::Kind::AnchoredAdaptive};
    }
}

// Not from the game's generator: asking for an ad must not change a level.
std::string NewUuid() {
    std::random_device device;
    // Keeps the top bits of a 32-bit draw: bits(12) shifts by 20 and leaves at most 0xfff, three
    // hex digits.
    const auto bits = [&](int count) { return device() >> (32 - count); };
    // The layout of a version 4 UUID: the third group starts with the digit 4, and 0x8000 |
    // bits(14) keeps the fourth between 8000 and bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12),
                       0x8000 | bits(14), bits(16), bits(32));
}

} // namespace

AdmodSlotBase::AdmodSlotBase(AdSlotFormat adType, std::string adSlotID, bool enableLog)
    : AdSlot("Admob", adType, enableLog), adSlotId(std::move(adSlotID)) {
    if (adSlotId.empty()) LogError("slot id was empty!");
}

// An empty id ends here, before the base class can start a request that no load would answer.
void AdmodSlotBase::Request() {
    if (!adSlotId.empty()) AdSlot::Request();
}

void AdmodSlotBase::OnAdPaid(const AdMob::AdValue& value) {
    Log(fmt::format("OnAdPaid. (value: {}", value.micros));
    // The value is copied into the handler, but the placement is read from the slot when the
    // handler runs.
    SafeCallback([this, value] { onAdPaid.Emit(value, AdType(), placement); });
}

FullScreenAdmob::FullScreenAdmob(AdSlotFormat adType, AdMob::Format format, std::string slotID,
                                 bool enableLog)
    : AdmodSlotBase(adType, std::move(slotID), enableLog), format(format) {
    // The other two formats wait for a Request from outside. DoRequest is final in this class, so
    // the call from the constructor already reaches the right body.
    if (adType != AdSlotFormat::AOA && adType != AdSlotFormat::RewardInter) return;
    SetAutoRequest(true);
    Request();
}

void FullScreenAdmob::DoRequest() {
    if (!IsRewarded()) Log("Request starting...");
    DropAd();
    // The callback holds a bare this, so WhileAlive ties it to the life of the slot.
    Services::Get<AdMob>().Load(format, adSlotId, {}, WhileAlive([this](auto loaded, OptionalAdError error) {
                                    OnLoadCompleted(loaded, error);
                                }));
}

void FullScreenAdmob::OnLoadCompleted(std::shared_ptr<AdMob::FullScreenAd> loaded, OptionalAdError error) {
    // A missing ad counts as a failure even when no error came with it, and an ad that comes with
    // an error is not kept.
    if (!loaded || error) return OnAdFailedToLoad(error);
    ad = std::move(loaded);
    ad->opened.Connect(*this, [this] { OnAdFullScreenContentOpened(); });
    ad->closed.Connect(*this, [this] {
        // An interstitial earns no reward, so closing it is its success. The signal goes out
        // before the base class handles the close.
        if (AdType() == AdSlotFormat::Inter) SafeCallback([this] { onAdSuccess.Emit(); });
        OnAdFullScreenContentClosed();
    });
    ad->showFailed.Connect(*this, [this](OptionalAdError failure) { OnAdFullScreenContentFailed(failure); });
    ad->paid.Connect(*this, [this](const AdMob::AdValue& value) { OnAdPaid(value); });
    if (AdType() != AdSlotFormat::AOA) ad->clicked.Connect(*this, [this] { OnAdClicked(); });
    OnAdLoaded();
}

void FullScreenAdmob::Show(Text showPlacement, Action onRewardSuccess, Action onAdClosed) {
    // The ad is touched only if BeginShow agrees, since `ad` is null between a request and its
    // answer.
    if (BeginShow(showPlacement, std::move(onRewardSuccess), std::move(onAdClosed)))
        ad->Show(WhileAlive([this] { OnRewardVideoEarnedReward(); }));
}

void FullScreenAdmob::Destroy() {
    // DoRequest calls DropAd directly, because this test would leave a rewarded ad in place there.
    if (!IsRewarded()) DropAd();
}

void FullScreenAdmob::DropAd() {
    // The member is cleared before Destroy runs, so IsLoaded is already false for anything that
    // Destroy sets off.
    if (ad) std::exchange(ad, nullptr)->Destroy();
}

void ViewAdmob::CreateView(AdMob::AdSize size, AdMob::Position position) {
    ad = Services::Get<AdMob>().CreateBannerView(adSlotId, size, position);
    ad->loaded.Connect(*this, [this] { OnViewLoaded(); });
    ad->loadFailed.Connect(*this, [this](OptionalAdError error) { OnAdFailedToLoad(error); });
    ad->closed.Connect(*this, [this] {
        Log("OnAdFullScreenContentClosed");
        OnViewClosed();
    });
    ad->opened.Connect(*this, [this] { OnViewOpened(); });
    ad->paid.Connect(*this, [this](const AdMob::AdValue& value) { OnAdPaid(value); });
    ad->clicked.Connect(*this, [this] { OnAdClicked(); });
}

// Needs a view, as `ad` is used without a test: CleanAd and MRecAdmob::Destroy check first.
void ViewAdmob::DropView() {
    Log("Destroyed.");
    isRequesting = isShowing = false;
    std::exchange(ad, nullptr)->Destroy();
}

BannerAdmob::BannerAdmob(std::string adSlotID, BannerSize size, bool useCollapsible,
                         bool autoRefreshCollapsible, bool showOnBottom, bool enableLog)
    : ViewAdmob(AdSlotFormat::Banner, std::move(adSlotID), enableLog), bannerSize(ConvertAdsize(size)),
      bannerPosition(showOnBottom ? ScreenEdge::Bottom : ScreenEdge::Top), useCollapsible(useCollapsible),
      autoRefreshCollapsible(autoRefreshCollapsible) {
    if (bannerSize.kind != AdMob::AdSize::Kind::Fixed) bannerHeightRatio = AdsExtension::BannerHeightRatio();
}

void BannerAdmob::DoRequest() {
    // Destroy came before this request could run. No load will answer it, so isRequesting is
    // cleared here. Only Show lifts the flag.
    if (destroying) {
        isRequesting = false;
        return;
    }
    Log("Request starting...");
    CleanAd();
    CreateView(bannerSize, bannerPosition);

    AdMob::AdRequest request;
    if (useCollapsible)
        request.extras["collapsible"] = bannerPosition == ScreenEdge::Bottom ? "bottom" : "top";
    if (useCollapsible && !autoRefreshCollapsible) {
        // The first load makes an id, say A. Later loads send A again while useNewUUID is false,
        // and a load with it true replaces A with a new id.
        if (useNewUUID || lastUUID.empty()) lastUUID = NewUuid();
        Log(fmt::format("Load collapsible with UUID={}, newUUID={}", lastUUID, BoolText(useNewUUID)));
        request.extras["collapsible_request_id"] = lastUUID;
    }
    ad->Load(request);
}

void BannerAdmob::CleanAd() {
    if (!ad) return;
    DropView();
    PostHeight(0);
}

void BannerAdmob::Show(Text showPlacement, bool newUUID) {
    // Set before the other Show, which may request at once and so read it in DoRequest.
    useNewUUID = newUUID;
    Show(showPlacement);
}

void BannerAdmob::Show(Text showPlacement) {
    SetPlacement(showPlacement);
    destroying = false;
    // Without a banner this only asks for one: OnViewLoaded marks it as showing and posts its
    // height.
    if (!IsAvailable()) return Request();
    // A banner that is already showing stops here, so its height is not posted twice.
    if (std::exchange(isShowing, true)) return;
    Log("Show Start.");
    ad->Show();
    PostHeight(BannerHeight());
}

void BannerAdmob::Hide() {
    if (!ad) return;
    isShowing = false;
    ad->Hide();
    PostHeight(BannerHeight());
}

void BannerAdmob::Destroy() {
    destroying = true;
    Log("Destroyed triggered");
    CleanAd();
}

float BannerAdmob::BannerHeight() {
    // Tested before the cache, so a dropped view gives 0 even when a height is known. A measure of
    // 0 is not kept, and the next call measures again.
    if (!ad) return 0;
    if (bannerHeightCache <= 0)
        bannerHeightCache = AdsExtension::ToDp(ad->HeightInPixels()) * bannerHeightRatio;
    return bannerHeightCache;
}

void BannerAdmob::OnViewLoaded() {
    OnAdLoaded();
    isShowing = true;
    PostHeight(BannerHeight());
    // Comes last, so that the 0 posted by CleanAd follows the height above and stands.
    if (destroying) CleanAd();
}

void BannerAdmob::OnViewOpened() {
    OnAdFullScreenContentOpened();
    isShowing = true;
    PostHeight(BannerHeight());
}

void BannerAdmob::OnViewClosed() {
    PostHeight(BannerHeight());
}

void MRecAdmob::Show(Text showPlacement, Vector2 centerPoint, std::optional<glm::ivec2> size) {
    SetPlacement(showPlacement);
    // Converts a length to dp and replaces a negative result by the standard one. Zero is kept.
    const auto lengthOr = [](int pixels, int standard) {
        const int dp = AdsExtension::PixelToDp(float(pixels));
        if (dp >= 0) return dp;
        Logs::Log(fmt::format("[Ads.Admob.MRec] A length of {}dp is negative: using {}dp.", dp, standard));
        return standard;
    };
    // Reset first, so that a size from an earlier call neither stays nor serves as the standard
    // length.
    adSize = kMediumRectangle;
    if (size) adSize = {lengthOr(size->x, adSize.width), lengthOr(size->y, adSize.height)};
    // Turns a centre into the left or top edge: a centre at 400dp and a length of 300 give 400 -
    // 150 = 250.
    const auto edge = [](float centerPixels, int length) {
        const int half = length / 2;
        return int(std::abs(AdsExtension::ToDp(centerPixels) - float(half)));
    };
    adPosition = {edge(centerPoint.x, adSize.width), edge(centerPoint.y, adSize.height)};
    if (IsAvailable() && !isShowing) ad->Show();
    isShowing = true;
    destroying = false;
}

void MRecAdmob::DoRequest() {
    Destroy();
    // Destroy sets this flag when there is no view but a request is open. Left set, it would make
    // OnViewLoaded drop the view requested here.
    destroying = false;
    Log(fmt::format("Request Start at ({}, {}), size=({},{}).", adPosition.x, adPosition.y, adSize.width,
                    adSize.height));
    CreateView(adSize, adPosition);
    ad->Load({});
}

void MRecAdmob::Hide() {
    if (!ad) return;
    // The view is kept, so a later Show can bring it back without a load.
    isShowing = false;
    ad->Hide();
}

void MRecAdmob::Destroy() {
    if (ad)
        DropView();
    else if (isRequesting)
        destroying = true;
}

void MRecAdmob::OnViewLoaded() {
    OnAdLoaded();
    isShowing = true;
    if (destroying) return Destroy();
    Log(fmt::format("Prepare Show MRec at ({}, {})dp, size=({},{})dp.", adPosition.x, adPosition.y,
                    adSize.width, adSize.height));
}

void MRecAdmob::OnViewClosed() {
    isShowing = false;
    // A closed MRec asks for its replacement, where a closed banner keeps its view.
    NewRequest(true);
}

} // namespace Zor::Api::Ads
