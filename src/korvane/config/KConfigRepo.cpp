#include "korvane/config/KConfigRepo.h"

#include "korvane/net/Requests.h"
#include "korvane/store/KDataPool.h"
#include "korvane/store/KDeviceInfoRepo.h"
#include "korvane/store/KPlayerInfoRepo.h"
#include "services/local/Settings.h"

#include <set>

namespace Korvane {
namespace {

using JsonUtil::Encode;

constexpr const char* kPath = "/kapigateway/abtestingservice/sdk-request/get-config";
/// The names become the members of an object in every later request.
constexpr std::size_t kMaxTestedKeys = 2000;

struct Current {
    std::mutex mutex;
    std::shared_ptr<const ConfigResponse> response;
};

Json Properties() {
    using namespace KPlayerInfoRepo;
    const KDeviceInfoRepo& device = KDeviceInfoRepo::Instance();
    const InAppData inApp = InApp::InAppLtv();
    Json properties = {
        {"platform", device.Platform},
        {"appversion", device.AppVersion},
        {"deviceId", device.DeviceId},
        {"deviceName", device.DeviceName},
        {"deviceOs", device.DeviceOs},
        {"firstLogin", FirstLogInMillis()},
        {"installVersion", InstallVersion()},
        {"accountId", AccountID()},
        {"level", MaxPassedLevel()},
        {"adLtv", Encode(Ad::AdLtv())},
        {"interAdCount", Ad::AdCountOf(AdType::Interstitial)},
        {"rewardAdCount", Ad::AdCountOf(AdType::Reward)},
        {"inAppCount", InApp::InAppCount()},
        {"inAppMax", Encode(inApp.max)},
        {"inAppTotal", Encode(inApp.total)},
        {"inAppCurrency", Encode(inApp.isoCurrencyCode)},
        {"retentionDay",
         KTime::DateSinceEpoch(KTime::CurrentTimeMillis()) - KTime::DateSinceEpoch(FirstLogInMillis())},
    };
    properties.update(SelfDefine::Properties());
    return properties;
}

} // namespace

Json ConfigResponse::NonTestConfigs() const {
    Json rest = Configs();
    for (const std::string& name : AbTestingField())
        rest.erase(name);
    return rest;
}

Json ConfigResponse::TestingConfigs() const {
    Json tested = Json::object();
    for (const std::string& name : AbTestingField())
        tested[name] = JsonUtil::Member(configs, name);
    return tested;
}

Json ConfigResponse::ToJson() const {
    return {{"runningAbTesting", Encode(runningAbTesting)},
            {"abTestingFields", Encode(abTestingFields)},
            {"campaignMeta", Encode(campaignMeta)},
            {"configs", configs},
            {"Configs", Configs()},
            {"CampaignMeta", Encode(CampaignMeta())},
            {"AbTestingField", Encode(AbTestingField())}};
}

ConfigResponse ConfigResponse::FromJson(const Json& json) {
    ConfigResponse response;
    JsonUtil::Read(json, "runningAbTesting", response.runningAbTesting);
    JsonUtil::Read(json, "abTestingFields", response.abTestingFields);
    JsonUtil::Read(json, "campaignMeta", response.campaignMeta);
    response.configs = JsonUtil::Member(json, "configs");
    JsonUtil::Expect(response.configs.is_null() || response.configs.is_object(), "an object");

    if (response.abTestingFields) {
        std::set<std::string> seen;
        std::erase_if(*response.abTestingFields,
                      [&](const std::string& name) { return !seen.insert(name).second; });
        JsonUtil::Expect(seen.size() <= kMaxTestedKeys, "fewer keys under test");
    }
    return response;
}

std::shared_ptr<const ConfigResponse> KConfigRepo::Response() {
    Current& current = PerRun<Current>();
    std::scoped_lock lock(current.mutex);
    if (!current.response)
        current.response =
            std::make_shared<ConfigResponse>(KDataPool::Instance().GetOrSet(Config, ConfigResponse()));
    return current.response;
}

void KConfigRepo::Save(ConfigResponse response) {
    // Written outside the lock, which the main thread takes for every message.
    KDataPool::Instance().Save(Config, response);
    Current& current = PerRun<Current>();
    std::scoped_lock lock(current.mutex);
    current.response = std::make_shared<ConfigResponse>(std::move(response));
}

ConfigRequest::ConfigRequest() {
    const auto last = KConfigRepo::Response();
    body = {{"runningAbTesting", Encode(last->runningAbTesting)},
            {"packageName", KDeviceInfoRepo::Instance().PackageName},
            {"abTestingConfigs", last->TestingConfigs()},
            {"campaignMeta", Encode(last->CampaignMeta())},
            {"properties", Properties()}};
}

ConfigResponse ConfigRequest::Connect() const {
    const std::string url = Services::Local::Settings::Current().publisher.abTestUrl + kPath;
    const std::string answer = HttpRequest::Post(url, JsonUtil::Write(body));
    return ReadAnswer([&] { return JsonUtil::FromJson<ConfigResponse>(answer); });
}

} // namespace Korvane
