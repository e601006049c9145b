#pragma once

#include "engine/base/Signal.h"
#include "services/AdNetwork.h"
#include "services/Services.h"

namespace Services {

/// The ironSource LevelPlay SDK. It holds one ad of each kind; the banner and the medium
/// rectangle are the same kind. Its events are raised on the main thread.
class IronSource : public Interface {
public:
    struct AdInfo {
        std::string adNetwork;
        std::string instanceName;
        std::optional<double> revenue; ///< In US dollars.
        std::string country;
        std::string precision;
        std::optional<double> lifetimeRevenue;
    };
    using OptionalAdInfo = const std::optional<AdInfo>&;

    struct BannerSize {
        enum class Kind { Banner, Smart, Rectangle, Custom };
        struct Container {
            float width = 0;
            float height = 0;
        };

        Kind kind = Kind::Banner;
        /// In dp; only a custom size carries them.
        int width = 0;
        int height = 0;
        /// Makes the size adaptive.
        std::optional<Container> container;
    };

    /// The events of one kind of ad. For a banner, `opened` and `closed` tell of its landing page.
    struct Channel {
        Engine::Signal<OptionalAdInfo> loaded, opened, closed, clicked, rewarded;
        Engine::Signal<OptionalAdError> loadFailed;
        Engine::Signal<OptionalAdError, OptionalAdInfo> showFailed;
        Engine::Signal<> unavailable;
    };

    static std::unique_ptr<IronSource> MakeStandIn();

    virtual void ValidateIntegration() = 0;
    virtual void SetAdaptersDebug(bool enabled) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void LaunchTestSuite() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    /// The banner becomes visible when it has loaded.
    virtual void LoadBanner(const BannerSize& size, ScreenEdge position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual float DeviceScreenWidth() = 0;
    virtual float MaximalAdaptiveHeight(float width) = 0;

    virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual void SetManualLoadRewardedVideo(bool manual) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    Engine::Signal<> initCompleted;
    Channel banner, interstitial, rewardedVideo;
};

/// ironSource's ad-quality SDK.
class AdQuality : public Interface {
public:
    enum class LogLevel { None = 0, Verbose = 5 };
    enum class AdType { Unknown, RichMedia, Interactive, Video, RewardedVideo, Banner, MRec, Native };
    enum class MediationNetwork { SelfMediated, AdMob, LevelPlay, Max };

    struct InitCallback {
        virtual ~InitCallback() = default;
        virtual void adQualitySdkInitSuccess() = 0;
        virtual void adQualitySdkInitFailed(const std::string& errorName,
                                            const std::string& errorMessage) = 0;
    };

    struct Config {
        std::optional<std::string> userId;
        bool testMode = false;
        LogLevel logLevel = LogLevel::None;
        std::shared_ptr<InitCallback> callback;
    };

    static std::unique_ptr<AdQuality> MakeStandIn();

    virtual void Initialize(const std::string& appKey, const Config& config) = 0;
    virtual void ChangeUserId(const std::string& userId) = 0;
    virtual void SendCustomMediationRevenue(double revenue, AdType adType, MediationNetwork network) = 0;
};

} // namespace Services
