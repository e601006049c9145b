/*
 * Stands in for the ad plug-in and its consent service, with test ads drawn on the device.
 * LocalAdMob hands out FullScreen and View objects, which pass their work to AdInventory and turn
 * its answers into signals; their callbacks hold a shared pointer, so an ad outlives a pending
 * answer. LocalUserMessaging is separate: UpdateConsentInformation must succeed before its status,
 * form or ad permission mean anything, and the player's answer is kept in Prefs.
 */
#include "engine/host/Screen.h"
#include "engine/storage/Prefs.h"
#include "services/AdMob.h"
#include "services/local/AdInventory.h"
#include "services/local/AdViews.h"
#include "services/local/Delay.h"

#include <fmt/format.h>

#include <cmath>

namespace Services {
namespace Local {
namespace {

using namespace Engine;

constexpr std::string_view kService = "admob";
// Load indexes this with the numeric value of Format, so the order must match that enum.
// FullScreen keeps views of these names, which is sound because they are static.
constexpr std::string_view kFormatNames[] = {"AOA", "Inter", "Reward", "RewardInter"};

// Settings are read anew at each use, so a changed fill applies to the next load or show.
AdInventory Inventory() {
    return {kService, Settings::Current().ads.admob};
}

// The value is in millionths of a dollar: "Inter" pays 0.008, which becomes 8000. Rounding keeps a
// product just under a whole number from losing one.
AdMob::AdValue ValueOf(std::string_view format) {
    return {"Estimated", std::llround(AdInventory::Revenue(format) * 1e6), "USD"};
}

Journal::Arguments Describe(const std::string& adUnitId, const AdMob::AdRequest& request) {
    Journal::Arguments arguments{{"adUnit", adUnitId}};
    arguments.insert(arguments.end(), request.extras.begin(), request.extras.end());
    return arguments;
}

// Must be owned by a shared pointer, because Show calls shared_from_this.
class FullScreen final : public AdMob::FullScreenAd, public std::enable_shared_from_this<FullScreen> {
public:
    explicit FullScreen(std::string_view format) : format(format) {}

    bool CanShowAd() const override { return fresh; }

    void Destroy() override {
        Journal::Write(kService, "Destroy", format);
        fresh = false;
    }

    void Show(Action onEarnedReward) override {
        const auto self = shared_from_this();
        // An ad can be shown once. The exchange clears fresh before the answer arrives, so
        // CanShowAd is false at once, and a second Show, or one after Destroy, passes false and
        // ends in showFailed.
        Inventory().ShowFullScreen(
            format, std::exchange(fresh, false),
            {.opened =
                 [self] {
                     self->opened.Emit();
                     self->paid.Emit(ValueOf(self->format));
                 },
             .rewarded = std::move(onEarnedReward),
             .closed = [self] { self->closed.Emit(); },
             .failed = [self](OptionalAdError error) { self->showFailed.Emit(error); }});
    }

private:
    std::string_view format;
    bool fresh = true;
};

class View final : public AdMob::BannerView, public std::enable_shared_from_this<View> {
public:
    View(std::string adUnitId, AdBox box) : adUnitId(std::move(adUnitId)), box(box) {}

    void Load(const AdMob::AdRequest& request) override {
        Inventory().Load(box.Format(), Describe(adUnitId, request),
                         [self = shared_from_this()](OptionalAdError error) {
                             // Without this check, a load that finishes after Destroy would put
                             // the box back on screen.
                             if (self->destroyed) return;
                             if (error) return self->loadFailed.Emit(error);
                             // The box is updated before the signals go out, so listeners find it
                             // already in place unless it is hidden. A failed load leaves an
                             // earlier box as it was.
                             self->box.OnLoaded();
                             self->loaded.Emit();
                             self->paid.Emit(ValueOf(self->box.Format()));
                         });
    }

    void Show() override { box.SetHidden(false); }
    void Hide() override { box.SetHidden(true); }
    // At a density of 3, a banner of 50 dp is 150 pixels high.
    float HeightInPixels() const override { return box.HeightDp() * Screen::Density(); }

    void Destroy() override {
        destroyed = true;
        box.Destroy();
    }

private:
    std::string adUnitId;
    AdBox box;
    bool destroyed = false;
};

class LocalAdMob final : public AdMob {
    void SetTestDeviceIds(const std::vector<std::string>& ids) override {
        Journal::Write(kService, "SetTestDeviceIds", fmt::format("{}", fmt::join(ids, ",")));
    }

    void SetIOSAppPauseOnBackground(bool pause) override {
        Journal::Write(kService, "SetIOSAppPauseOnBackground", {}, {{"value", pause}});
    }

    void SetRaiseEventsOnMainThread(bool onMainThread) override {
        Journal::Write(kService, "SetRaiseEventsOnMainThread", {}, {{"value", onMainThread}});
    }

    void Initialize(std::function<void(const AdapterStatus&)> done) override {
        Journal::Write(kService, "Initialize");
        After(AdInventory::kStartSeconds, [done] { done({{"StandIn", true}}); });
    }

    void Load(Format format, const std::string& adUnitId, const AdRequest& request, LoadDone done) override {
        const std::string_view name = kFormatNames[int(format)];
        // The caller gets either a fresh ad and no error, or a null ad and the error.
        Inventory().Load(name, Describe(adUnitId, request), [name, done](OptionalAdError error) {
            done(error ? nullptr : std::make_shared<FullScreen>(name), error);
        });
    }

    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 Position position) override {
        // Only a fixed size uses the requested numbers; other kinds span the screen's width at the
        // standard banner height.
        const Vector2 dp = size.kind == AdSize::Kind::Fixed
                               ? Vector2(size.width, size.height)
                               : Vector2(Screen::kWidthDp, AdInventory::kBannerHeightDp);
        return std::make_shared<View>(adUnitId, AdBox(Inventory(), dp, position));
    }
};

/// Like the real plug-in, it keeps the answer from run to run.
class LocalUserMessaging final : public UserMessaging {
    static constexpr std::string_view kAnswerKey = "StandInConsent";

    void UpdateConsentInformation(Done done) override {
        Journal::Write(kService, "UpdateConsentInformation");
        After(AdInventory::kStartSeconds, [this, done] {
            // With this setting every update fails and updated stays false, so the status remains
            // Unknown and no ads may be requested.
            if (consent == Consent::Error) return done("The consent service cannot be reached");
            updated = true;
            done(std::nullopt);
        });
    }

    void LoadAndShowConsentFormIfRequired(Done done) override {
        Journal::Write(kService, "LoadAndShowConsentFormIfRequired");
        // The status is read when the answer is due, not at the call. An answer stored in an
        // earlier run, even a refusal, means that no form appears.
        After(0, [this, done] { Status() == ConsentStatus::Required ? Ask(done) : done(std::nullopt); });
    }

    void ShowPrivacyOptionsForm(Done done) override {
        Journal::Write(kService, "ShowPrivacyOptionsForm");
        // A stored answer does not block this form, so the player can change their mind and
        // overwrite it.
        After(0, [this, done] {
            IsPrivacyOptionsRequired() ? Ask(done) : done("No privacy options are required");
        });
    }

    ConsentStatus Status() override {
        if (!updated) return ConsentStatus::Unknown;
        if (consent == Consent::NotRequired) return ConsentStatus::NotRequired;
        // Obtained means that the player has answered, not that they agreed.
        return Prefs::HasKey(kAnswerKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
    }

    bool CanRequestAds() override {
        // Here the stored value counts: a refusal is kept as 0, so the status is Obtained while
        // ads stay forbidden.
        return updated && (consent == Consent::NotRequired || Prefs::GetInt(kAnswerKey));
    }
    bool IsPrivacyOptionsRequired() override { return updated && consent == Consent::Required; }

    // The answer is stored before done runs, so done can already ask CanRequestAds. A refusal is
    // not an error, and done gets none for it.
    static void Ask(const Done& done) {
        AdViews::ShowConsentForm([done](bool accepted) {
            Prefs::SetInt(kAnswerKey, accepted);
            done(std::nullopt);
        });
    }

    // Read once when the object is made, unlike the ad settings, so a later change has no effect
    // on this object.
    const Consent consent = Settings::Current().consent;
    bool updated = false;
};

} // namespace
} // namespace Local

std::unique_ptr<AdMob> AdMob::MakeStandIn() {
    return std::make_unique<Local::LocalAdMob>();
}

std::unique_ptr<UserMessaging> UserMessaging::MakeStandIn() {
    return std::make_unique<Local::LocalUserMessaging>();
}

} // namespace Services
