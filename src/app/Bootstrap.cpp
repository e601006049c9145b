/*
 * Puts one node into the run ahead of the first scene; as that node wakes it records the launch,
 * sets up the host and starts the preloads, each behind its own switch. Two routes lead to the
 * full log: the advertising id, which the config judges, and a remote list that is searched for
 * the device's unique id. Answers that arrive by callback are handed on through Excutor, and both
 * routes end in TurnOnFullLog, which does nothing once the log is on.
 */
#include "app/Bootstrap.h"

#include "ads/AdsManager.h"
#include "analytics/RemoteConfig.h"
#include "analytics/RemoteKey.h"
#include "analytics/Tracking.h"
#include "core/EventDispatcher.h"
#include "core/Excutor.h"
#include "debug/IngameLogcat.h"
#include "engine/host/Application.h"
#include "services/Device.h"
#include "shell/BootstrapConfig.h"
#include "shell/GDPR.h"
#include "shell/RatePopup.h"
#include "shell/notifications/CloudMessaging.h"

#include <fmt/format.h>

namespace Zor {
namespace {

constexpr int kFrameRate = 60;
constexpr float kRatePopupDelay = 5;

std::string UniqueDeviceId() {
    return Services::Get<Services::Device>().Facts().uniqueId;
}

// The commas round both texts let only whole entries match: for the list "x,ab" the id "ab" is
// sought as ",ab," in ",x,ab,", while "a" is not found. Entries are not trimmed, so a space beside
// a comma stops a match.
void CheckDebugDevices(const std::string& list) {
    if (fmt::format(",{},", list).find(fmt::format(",{},", UniqueDeviceId())) == std::string::npos) return;
    Bootstrap::TurnOnFullLog();
    // Needed although TurnOnFullLog does the same, since that returns early when the log is
    // already on.
    SetAdLogEnable(true);
}

} // namespace

void Bootstrap::OnBeforeFirstScene() {
    Node::Create("Bootstrap").Add<Bootstrap>();
}

void Bootstrap::Awake() {
    const BootstrapConfig& config = BootstrapConfig::OrDefault();
    Log::Info(fmt::format("[Bootstrap] open_app ver={0}, code={1}, uniqueId= {2}, GAID={3}",
                          config.VersionName(), config.VersionCode, UniqueDeviceId(), config.MyGAID()));
    RequestGAID();
    Tracking::Instance()->LogOpenApp(config.VersionName(), config.VersionCode);
    ZorConfig::SetIsAndroid(true);
    Application::SetTargetFrameRate(kFrameRate);
    Application::SetKeepsScreenAwake(true);
    Excutor::Instance()->Preload();
    PreloadApi();
}

void Bootstrap::RequestGAID() {
    BootstrapConfig& config = BootstrapConfig::OrDefault();
    if (!config.MyGAID().empty()) {
        if (config.IsDebugDevice()) TurnOnFullLog();
        return;
    }
    // The callback holds the config by reference, so the config has to outlive the request.
    Services::Get<Services::Device>().RequestAdvertisingId(
        [&config](const Services::AdvertisingIdAnswer& answer) {
            config.SetMyGAID(answer.id);
            Log::Info("GAID: " + answer.id);
            if (config.IsDebugDevice()) Excutor::Schedule(TurnOnFullLog);
        });
}

void Bootstrap::TurnOnFullLog() {
    Log::Info("Turn on full log for this device");
    if (ZorConfig::LogEnable()) return;
    ZorConfig::SetLogEnable(true);
    EventDispatcher::Instance()->SetLogEnable(BootstrapConfig::OrDefault().EnableCoreLog);
    if (const auto console = Logcat::IngameLogcat::Instance()) console->ForceShowing();
    SetAdLogEnable(true);
}

void Bootstrap::PreloadApi() {
    PreloadRemoteConfig();
    PreloadCloudMessaging();
    PreloadAnalytics();
    PreloadAds();
    PreloadInAppReview();
}

void Bootstrap::PreloadRemoteConfig() {
    if (!preloadRemoteConfig) return;
    RemoteConfig::Instance()->Preload();
    RemoteConfig::Instance()->GetStringAsync(RemoteKey::Instance()->debug_devices,
                                             [](const std::string& list) {
                                                 // The list is copied into the scheduled task,
                                                 // because the reference may be gone by the time the
                                                 // task runs.
                                                 if (!list.empty())
                                                     Excutor::Schedule([list] { CheckDebugDevices(list); });
                                             });
}

void Bootstrap::PreloadCloudMessaging() {
    if (preloadCloudMessaging) Api::ZorFirebase::CloudMessaging::Instance()->Preload();
}

void Bootstrap::PreloadAnalytics() {
    if (preloadAnalytics) Tracking::Instance()->Preload();
}

void Bootstrap::PreloadAds() {
    if (preloadAds) AdsManager::Instance()->Preload();
}

void Bootstrap::PreloadInAppReview() {
    if (preloadInAppReview) Excutor::Schedule([] { RatePopup::Instance()->Preload(); }, kRatePopupDelay);
}

} // namespace Zor
