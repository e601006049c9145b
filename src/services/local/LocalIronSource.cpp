/*
 * Plays the part of the ironSource ad network, with `AdInventory` deciding how loads and shows
 * turn out. Interstitial and rewarded ads share one path: `Load` marks the ad as loaded, and
 * `Show` uses that mark up and raises the events of the ad's channel. Banners go their own way
 * through an `AdBox`, which exists only between a successful load and its destruction. The ad
 * quality service below keeps no state and mostly writes to the journal.
 */
#include "engine/host/Screen.h"
#include "services/IronSource.h"
#include "services/local/AdInventory.h"
#include "services/local/Delay.h"

namespace Services {
namespace Local {
namespace {

using namespace Engine;

constexpr std::string_view kService = "ironSource";

// The format becomes part of the second field, so "Reward" gives "standin_Reward", and it also
// selects the revenue.
IronSource::AdInfo InfoOf(std::string_view format) {
    return {"standin", "standin_" + std::string(format), AdInventory::Revenue(format), "ZZ", "BID"};
}

Vector2 SizeDp(const IronSource::BannerSize& size) {
    using enum IronSource::BannerSize::Kind;
    switch (size.kind) {
    case Banner: return {320, AdInventory::kBannerHeightDp};
    case Smart: return {Screen::kWidthDp, AdInventory::kBannerHeightDp};
    case Rectangle: return {300, 250};
    // A custom size leaves the switch and takes the caller's own width and height, as would a kind
    // that the switch does not list.
    case Custom: break;
    }
    return {size.width, size.height};
}

class LocalIronSource final : public IronSource {
    // One full-screen ad: its format, the inherited channel that its events go to, and whether a
    // loaded ad is waiting. The channel is held by reference, so listeners connected to the
    // interface's channel hear these events.
    struct FullScreen {
        std::string_view format;
        Channel& channel;
        bool loaded = false;
    };

    void ValidateIntegration() override { Journal::Write(kService, "ValidateIntegration"); }
    void SetAdaptersDebug(bool enabled) override { Note("SetAdaptersDebug", enabled); }
    void SetConsent(bool consent) override { Note("SetConsent", consent); }
    void LaunchTestSuite() override { Journal::Write(kService, "LaunchTestSuite"); }
    void OnApplicationPause(bool paused) override { Note("OnApplicationPause", paused); }
    void SetManualLoadRewardedVideo(bool manual) override { Note("SetManualLoadRewardedVideo", manual); }

    void SetMetaData(const std::string& key, const std::string& value) override {
        Journal::Write(kService, "SetMetaData", key, {{"value", value}});
    }

    void Init(const std::string&) override {
        Journal::Write(kService, "Initialize");
        After(AdInventory::kStartSeconds, [this] { initCompleted.Emit(); });
    }

    void LoadBanner(const BannerSize& size, ScreenEdge position) override {
        // This box is only a candidate: it is copied into the callback and becomes the banner when
        // the load succeeds.
        const AdBox next(inventory, SizeDp(size), position);
        inventory.Load(next.Format(), {}, [this, next](OptionalAdError error) {
            // A failed load leaves the banner that is already there untouched.
            if (error) return banner.loadFailed.Emit(error);
            // The old banner goes only now that its successor is ready. It must be destroyed
            // explicitly, before `emplace` replaces the object that `Destroy` is called on.
            DestroyBanner();
            box.emplace(next).OnLoaded();
            banner.loaded.Emit(InfoOf(next.Format()));
        });
    }

    void DisplayBanner() override {
        // Without a loaded banner there is nothing to show or hide, and the call has no effect; it
        // is not remembered for the next load.
        if (box) box->SetHidden(false);
    }

    void HideBanner() override {
        if (box) box->SetHidden(true);
    }

    void DestroyBanner() override {
        if (box) box->Destroy();
        box.reset();
    }

    float DeviceScreenWidth() override { return Screen::kWidthDp; }
    float MaximalAdaptiveHeight(float) override { return AdInventory::kBannerHeightDp; }

    bool IsInterstitialReady() override { return inter.loaded; }
    void LoadInterstitial() override { Load(inter); }
    void ShowInterstitial(const std::string&) override { Show(inter); }

    bool IsRewardedVideoAvailable() override { return reward.loaded; }
    void LoadRewardedVideo() override { Load(reward); }
    void ShowRewardedVideo(const std::string&) override { Show(reward); }

    static void Note(std::string_view call, bool value) {
        Journal::Write(kService, call, {}, {{"value", value}});
    }

    void Load(FullScreen& ad) {
        inventory.Load(ad.format, {}, [&ad](OptionalAdError error) {
            if (error) return ad.channel.loadFailed.Emit(error);
            // Marked before the signal is raised, so a listener that shows the ad straight away
            // finds it loaded.
            ad.loaded = true;
            ad.channel.loaded.Emit(InfoOf(ad.format));
        });
    }

    void Show(FullScreen& ad) {
        // Builds a handler that raises the given signal with this ad's info. The failure handler
        // below is written out because it passes the error as well.
        const auto raise = [&ad](Signal<OptionalAdInfo>& event) {
            return [&] { event.Emit(InfoOf(ad.format)); };
        };
        inventory.ShowFullScreen(
            ad.format, std::exchange(ad.loaded, false),
            {raise(ad.channel.opened), raise(ad.channel.rewarded), raise(ad.channel.closed),
             [&ad](OptionalAdError error) { ad.channel.showFailed.Emit(error, InfoOf(ad.format)); }});
    }

    const AdInventory inventory{kService, Settings::Current().ads.ironSource};
    std::optional<AdBox> box;
    FullScreen inter{"Inter", interstitial};
    FullScreen reward{"Reward", rewardedVideo};
};

class LocalAdQuality final : public AdQuality {
    void Initialize(const std::string&, const Config& config) override {
        Journal::Write(kService, "InitializeAdQuality", {},
                       {{"testMode", config.testMode}, {"logLevel", std::int64_t(config.logLevel)}});
        if (config.callback)
            After(AdInventory::kStartSeconds,
                  [callback = config.callback] { callback->adQualitySdkInitSuccess(); });
    }

    void ChangeUserId(const std::string& userId) override {
        Journal::Write(kService, "ChangeUserId", userId);
    }

    void SendCustomMediationRevenue(double revenue, AdType adType, MediationNetwork network) override {
        Journal::Write(
            kService, "SendCustomMediationRevenue", {},
            {{"revenue", revenue}, {"adType", std::int64_t(adType)}, {"network", std::int64_t(network)}});
    }
};

} // namespace
} // namespace Local

std::unique_ptr<IronSource> IronSource::MakeStandIn() {
    return std::make_unique<Local::LocalIronSource>();
}

std::unique_ptr<AdQuality> AdQuality::MakeStandIn() {
    return std::make_unique<Local::LocalAdQuality>();
}

} // namespace Services
