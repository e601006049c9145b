/*
 * Starts ironSource and its ad-quality SDK, then builds the ad slots once ironSource reports that
 * it is ready. OnAwake hands over consent and metadata before Init, and OnInitCompleted schedules
 * the creation of the slots. From then on calls go to the slot of their format, and the slots'
 * paid signals come back through Events(). A banner or MRec asked for early waits for its slot,
 * while an interstitial or rewarded video without a slot is not shown.
 */
#include "ads/ironsource/ISMediation.h"

#include "ads/ironsource/ISSlots.h"
#include "core/Excutor.h"
#include "player/UserData.h"

#include <fmt/format.h>

namespace Zor::Api::Ads {
namespace {

using enum AdSlotFormat;
using Services::IronSource;

// The outcome is only logged: the slots and ironSource's own start do not depend on it.
struct AdQualitySdkInit final : Services::AdQuality::InitCallback {
    void adQualitySdkInitSuccess() override { Log::Info("[Ad] adQualitySdkInitSuccess"); }
    void adQualitySdkInitFailed(const std::string& errorName, const std::string& errorMessage) override {
        Log::Info("[Ad] adQualitySdkInitFailed " + errorName + " message: " + errorMessage);
    }
};

} // namespace

void ISEvents::Disconnect(const Object& owner) {
    MediationEvents::Disconnect(owner);
    // The base class does not know this signal. A signal added to ISEvents needs its own line
    // here, or its handlers outlive their owner's Disconnect.
    onAdPaid.Disconnect(owner);
}

void ISMediation::OnAwake() {
    const Ref<ISSettings> settings = ISSettings::Instance();
    // Without settings nothing is connected and Init never runs, so no slot is made.
    if (!settings) return;
    const std::string appKey = settings->AppID_Android();
    Log::Info(fmt::format("[Ads.IS] SDK Initializing log={}", BoolText(ISSettings::EnableLog())));
    Logs::Log(fmt::format(
        "[Ads.IS] Start Initializing: appID = {}, useBanner={}, useInterstitial={}, useRewardVideo={}",
        appKey, BoolText(settings->useBannerAd), BoolText(settings->useInterstitialAd),
        BoolText(settings->useRewardVideoAd)));

    IronSource& sdk = Services::Get<IronSource>();
    // Connected before Init, so that the completion cannot be missed.
    sdk.initCompleted.Connect(*this, [this] { OnInitCompleted(); });
    sdk.ValidateIntegration();
    sdk.SetAdaptersDebug(ZorConfig::CheatEnable());
    // Consent and metadata go in before Init, so the SDK already has them when it starts.
    sdk.SetConsent(UserData::GDPRConsentStatus());
    sdk.SetMetaData("do_not_sell", "false");
    sdk.SetMetaData("is_child_directed", "false");
    if (ZorConfig::CheatEnable() || ZorConfig::LogEnable()) sdk.SetMetaData("is_test_suite", "enable");
    sdk.Init(appKey);
    AdQualityIronSource::Init(appKey, ZorConfig::CheatEnable());
}

void ISMediation::OnInitCompleted() {
    // Ignores a repeated report once the start is complete. If two reports come before the
    // scheduled work runs, Create still keeps the first slot of each format.
    if (sdkInitCompleted) return;
    Log::Info("IronSource SDK Initialized");
    // The slots are made in scheduled work and not inside the SDK's callback. CompleteInit comes
    // last there, so the slots exist before the adapter counts as started.
    Excutor::Schedule(WhileAlive([this] {
        const ISSettings& config = ISSettings::OrOff();
        InitInterstitialAd(config);
        InitRewardedVideoAd(config);
        InitBannerAd(config);
        InitMRecAd(config);
        CompleteInit();
    }));
}

template <class Slot, class... Arguments>
void ISMediation::Create(AdSlotFormat format, Arguments... arguments) {
    // Keeps an existing slot together with its handlers. The log flag is added as the last
    // constructor argument: Create<BannerIS>(Banner, size, bottom) ends in BannerIS(size, bottom,
    // log).
    if (!ISSettings::OrOff().Uses(format) || SlotOf(format)) return;
    Adopt(std::make_unique<Slot>(arguments..., ISSettings::EnableLog()));
    SlotOf<Slot>(format)->onAdPaid.Connect(std::bind_front(&ISMediation::OnAdPaidCallback, this));
}

void ISMediation::InitInterstitialAd(const ISSettings&) {
    Create<InterstitialIS>(Inter);
}

void ISMediation::InitRewardedVideoAd(const ISSettings&) {
    Create<RewardedVideoIS>(Reward);
}

void ISMediation::InitBannerAd(const ISSettings& config) {
    // Both formats listen to the SDK's single banner channel and use the same load and destroy
    // calls, so each would react to the other's ad. The slot test limits the message to the first
    // creation.
    if (config.useBannerAd && config.useMRecAd && !SlotOf(Banner))
        Log::Error("DO NOT USE BOTH BANNER + MREC At the SAME Mediation. Using Banner so turn off MRec in "
                   "this case.");
    Create<BannerIS>(Banner, config.BannerSize, config.showBannerOnBottom);
}

void ISMediation::InitMRecAd(const ISSettings& config) {
    Create<MRecIS>(MRec, config.MRecSize, config.showMRecOnBottom);
}

void ISMediation::OnAdPaidCallback(const IronSource::AdInfo& adInfo, AdSlotFormat format,
                                   const AdSlot::Placement& placement) {
    Events().onAdPaid.Emit(adInfo, format, placement);
}

void ISMediation::ShowBanner(Text placement) {
    // A format that is switched off and has no slot is turned away here, as no slot would come for
    // the call to wait for.
    if (SlotOf(Banner) || ISSettings::OrOff().useBannerAd)
        WithSlot(Banner, [=](AdSlot& slot) { static_cast<BannerIS&>(slot).Show(placement); });
}

void ISMediation::ShowMRec(Text placement) {
    if (SlotOf(MRec) || ISSettings::OrOff().useMRecAd)
        WithSlot(MRec, [=](AdSlot& slot) { static_cast<MRecIS&>(slot).Show(placement); });
}

float ISMediation::BannerHeight() const {
    return SlotOf(Banner) ? SlotOf<BannerIS>(Banner)->BannerHeight() : 0;
}

float ISMediation::BannerHeightEstimate() const {
    return SlotOf(Banner) ? SlotOf<BannerIS>(Banner)->BannerHeightEstimate() : 0;
}

float ISMediation::MRecHeight() const {
    return SlotOf(MRec) ? SlotOf<MRecIS>(MRec)->Height() : 0;
}

void ISMediation::ShowInterstitial(Text placement, Action onAdClosed) {
    // There is no waiting here: without a slot the call ends and onAdClosed does not run.
    if (auto* slot = SlotOf<InterstitialIS>(Inter)) slot->Show(placement, std::move(onAdClosed));
}

void ISMediation::ShowRewardVideo(Text placement, Action onGetRewardSuccess, Action onAdClosed) {
    if (auto* slot = SlotOf<RewardedVideoIS>(Reward))
        slot->Show(placement, std::move(onGetRewardSuccess), std::move(onAdClosed));
}

void ISMediation::ShowDebugger() {
    // The test suite also needs the is_test_suite metadata that OnAwake sets in cheat or log
    // builds.
    if (sdkInitCompleted) Services::Get<IronSource>().LaunchTestSuite();
}

void ISMediation::OnPause(bool isPaused) {
    Services::Get<IronSource>().OnApplicationPause(isPaused);
}

void AdQualityIronSource::Init(const std::string& appKey, bool testMode, const std::string& userId) {
    // An empty userId, the default, is passed on as no id at all. Test mode also switches the log
    // from none to verbose.
    Services::Get<Sdk>().Initialize(appKey,
                                    {.userId = userId.empty() ? std::nullopt : std::optional(userId),
                                     .testMode = testMode,
                                     .logLevel = testMode ? Sdk::LogLevel::Verbose : Sdk::LogLevel::None,
                                     .callback = std::make_shared<AdQualitySdkInit>()});
}

void AdQualityIronSource::ChangeUserId(const std::string& userId) {
    Services::Get<Sdk>().ChangeUserId(userId);
}

void AdQualityIronSource::LogAdRevenue(double revenue, Sdk::AdType adType, Sdk::MediationNetwork network) {
    Services::Get<Sdk>().SendCustomMediationRevenue(revenue, adType, network);
}

} // namespace Zor::Api::Ads
