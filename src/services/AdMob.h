#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "services/AdNetwork.h"
#include "services/Services.h"

#include <map>
#include <variant>

namespace Services {

/// The AdMob SDK. Sizes and places are dp, counted from the top left.
class AdMob : public Interface {
public:
    enum class Format { AppOpen, Interstitial, Rewarded, RewardedInterstitial };

    struct AdValue {
        std::string precision;
        std::int64_t micros = 0;
        std::string currencyCode;
    };

    struct AdRequest {
        std::map<std::string, std::string> extras;
    };

    struct AdSize {
        /// The last two are as wide as the screen, and choose their own height.
        enum class Kind { Fixed, AnchoredAdaptive, Smart };

        int width = 0;
        int height = 0;
        Kind kind = Kind::Fixed;
    };
    using Position = std::variant<ScreenEdge, glm::ivec2>;

    class Ad {
    public:
        virtual ~Ad() = default;
        virtual void Destroy() = 0;

        /// The first two are about the ad's full-screen content.
        Engine::Signal<> opened, closed, clicked;
        Engine::Signal<const AdValue&> paid;
    };

    /// Shows once.
    class FullScreenAd : public Ad {
    public:
        virtual bool CanShowAd() const = 0;
        virtual void Show(Engine::Action onEarnedReward) = 0;

        Engine::Signal<OptionalAdError> showFailed;
    };

    /// Becomes visible when it has loaded, unless it was hidden.
    class BannerView : public Ad {
    public:
        virtual void Load(const AdRequest& request) = 0;
        virtual void Show() = 0;
        virtual void Hide() = 0;
        virtual float HeightInPixels() const = 0;

        Engine::Signal<> loaded;
        Engine::Signal<OptionalAdError> loadFailed;
    };

    /// Whether each mediation adapter is ready, by its name.
    using AdapterStatus = std::map<std::string, bool>;
    using LoadDone = std::function<void(std::shared_ptr<FullScreenAd>, OptionalAdError)>;

    static std::unique_ptr<AdMob> MakeStandIn();

    virtual void SetTestDeviceIds(const std::vector<std::string>& ids) = 0;
    virtual void SetIOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRaiseEventsOnMainThread(bool onMainThread) = 0;
    virtual void Initialize(std::function<void(const AdapterStatus&)> done) = 0;

    virtual void Load(Format format, const std::string& adUnitId, const AdRequest& request,
                      LoadDone done) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         Position position) = 0;
};

/// AdMob's consent plug-in. Each request calls back later, with the text of its error if any.
class UserMessaging : public Interface {
public:
    enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
    using Done = std::function<void(const std::optional<std::string>& error)>;

    static std::unique_ptr<UserMessaging> MakeStandIn();

    virtual void UpdateConsentInformation(Done done) = 0;
    virtual void LoadAndShowConsentFormIfRequired(Done done) = 0;
    virtual void ShowPrivacyOptionsForm(Done done) = 0;

    virtual ConsentStatus Status() = 0;
    virtual bool CanRequestAds() = 0;
    virtual bool IsPrivacyOptionsRequired() = 0;
};

} // namespace Services
