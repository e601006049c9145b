#include "korvane/warehouse/BasicLog.h"

#include "engine/base/TypeName.h"
#include "korvane/store/KDataPool.h"
#include "korvane/store/KDeviceInfoRepo.h"
#include "korvane/store/KPlayerInfoRepo.h"
#include "korvane/warehouse/LogSendService.h"
#include "korvane/warehouse/SessionServices.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace Korvane {
namespace {

constexpr const char* kSdkVersion = "2.3.0";

/// Columns that the warehouse expects and that nothing here fills.
struct AttributionColumn {
    const char* name;
    bool isFlag = false;
};

constexpr AttributionColumn kAttributionColumns[] = {{"appsflyerId"},
                                                     {"appsflyerAdgroupID"},
                                                     {"appsflyerOrigCost"},
                                                     {"appsflyerAfCostCurrency"},
                                                     {"appsflyerIsFirstLaunch", true},
                                                     {"appsflyerCampaignID"},
                                                     {"appsflyerAfCid"},
                                                     {"appsflyerMediaSource"},
                                                     {"appsflyerAdvertisingID"},
                                                     {"appsflyerAfStatus"},
                                                     {"appsflyerCostCentsUsd"},
                                                     {"appsflyerAfCostValue"},
                                                     {"appsflyerAfCostModel"},
                                                     {"appsflyerAfAD"},
                                                     {"appsflyerIsRetargeting", true},
                                                     {"appsflyerAdgroup"},
                                                     {"adjustID"},
                                                     {"adjustTrackerToken"},
                                                     {"adjustNetwork"},
                                                     {"adjustCampaign"},
                                                     {"adjustAdGroup"},
                                                     {"adjustCreative"},
                                                     {"adjustCostType"},
                                                     {"adjustCostAmount"},
                                                     {"adjustCostCurrency"}};

} // namespace

template <class T>
void FieldWriter::Add(std::string_view name, const T& value, KeyMarker marker) {
    if (!members.empty()) members += ',';
    members += JsonUtil::ToJson(ResolvePropertyName(name, marker));
    members += ':';
    members += JsonUtil::ToJson(value);
}

template void FieldWriter::Add(std::string_view, const bool&, KeyMarker);
template void FieldWriter::Add(std::string_view, const int&, KeyMarker);
template void FieldWriter::Add(std::string_view, const std::int64_t&, KeyMarker);
template void FieldWriter::Add(std::string_view, const float&, KeyMarker);
template void FieldWriter::Add(std::string_view, const double&, KeyMarker);
template void FieldWriter::Add(std::string_view, const std::optional<double>&, KeyMarker);
template void FieldWriter::Add(std::string_view, const Decimal&, KeyMarker);
template void FieldWriter::Add(std::string_view, const char* const&, KeyMarker);
template void FieldWriter::Add(std::string_view, const std::string&, KeyMarker);
template void FieldWriter::Add(std::string_view, const Text&, KeyMarker);

std::string IFlexLog::Event() const {
    return Engine::TypeName(typeid(*this));
}

void IFlexLog::Send() {
    LogSendService::Instance().Enqueue(DataWrapper(*this));
}

PlainFlexLog::PlainFlexLog() : clientCreateDate(KTime::CurrentTimeMillis()) {}

void PlainFlexLog::Write(FieldWriter& out) const {
    out.Add("clientCreateDate", clientCreateDate);
    out.Add("Event", Event());
}

DataWrapper PlainFlexLog::Wrap() const {
    return DataWrapper(*this);
}

BasicLog::BasicLog(const std::string& className) {
    using namespace KPlayerInfoRepo;
    uuid = NewGuid();
    abTestingValue = AbTestingValue();
    abTestingVariable = AbTestingVariable();
    accountId = AccountID();
    installVersion = InstallVersion();
    installDay = KTime::DateToString(FirstLoginDate());
    retentionDay = RetentionCheckService::Retention();
    level = MaxPassedLevel();
    clientCreateDate = KTime::CurrentTimeMillis();
    inAppCount = InApp::InAppCount();
    adCount = int(std::int64_t(Ad::AdCountOf(AdType::Interstitial)) + Ad::AdCountOf(AdType::Reward));
    apiId = KDataPool::Instance().Increase(className + "app_id", 1, 0);
    advertisingId = KorvaneAdvertisingId::Value();
}

void BasicLog::WriteEnvelope(FieldWriter& out) const {
    const KDeviceInfoRepo& device = KDeviceInfoRepo::Instance();
    out.Add("uuid", uuid);
    out.AddSortKey("appVersion", device.AppVersion);
    out.AddSortKey("abTestingValue", abTestingValue);
    out.AddSortKey("abTestingVariable", abTestingVariable);
    out.Add("accountId", accountId, KeyMarker::Distribution);
    out.AddSortKey("installVersion", installVersion);
    out.AddSortKey("installDay", installDay);
    out.AddSortKey("retentionDay", retentionDay);
    out.Add("deviceId", device.DeviceId);
    out.Add("gameId", device.PackageName);
    out.Add("gameName", device.GameName);
    out.Add("platform", device.Platform);
    out.Add("level", level);
    out.Add("sdkVersion", kSdkVersion);
    out.Add("clientCreateDate", clientCreateDate);
    out.Add("inAppCount", inAppCount);
    out.Add("adCount", adCount);
    out.Add("apiId", apiId);
    out.Add("advertisingId", advertisingId);
    out.Add("idFv", device.UniqueId);
    out.Add("deviceOs", device.DeviceOs);
    out.Add("deviceName", device.DeviceName);
    out.Add("deviceModel", device.DeviceModel);
    out.Add("screenWidth", device.ScreenWidth);
    out.Add("screenHeight", device.ScreenHeight);
    out.Add("screenDpi", device.ScreenDpi);
    out.Add("deviceGpu", device.DeviceGpu);
    out.Add("deviceCpu", device.DeviceCpu);
    out.Add("language", device.Language);
    for (const auto& [name, isFlag] : kAttributionColumns)
        isFlag ? out.Add(name, false) : out.Add(name, Text());
}

void BaseKorvaneLog::Write(FieldWriter& out) const {
    WriteEnvelope(out);
    WriteFields(out);
}

std::string NewGuid() {
    return to_string(boost::uuids::random_generator()());
}

} // namespace Korvane
