/*
 * Reads and changes the player's profile under fixed keys of KDataPool. Changes that depend on the
 * old value run inside the store's Compute or Increase, so that two threads cannot overwrite each
 * other's result. Only the first login and the mark that this session was counted are held per
 * run. The account id and the install version fall back on KDeviceInfoRepo, which therefore has to
 * be filled before they are read.
 */
#include "korvane/store/KPlayerInfoRepo.h"

#include "korvane/config/KorvaneConfig.h"
#include "korvane/store/KDataPool.h"
#include "korvane/store/KDeviceInfoRepo.h"

// The store is in memory and atomic for each key, so it is the only copy of most facts.
namespace Korvane {
namespace {

// KeyOf builds the ad counters' keys from this prefix. Values from earlier runs are found only
// under exactly the same keys, so renaming one abandons what players have stored.
constexpr const char* kAnalyticDataPrefix = "Analytic_SDK_Data_";
constexpr const char* kAccountIDKey = "Analytic_SDK_Data_Account_ID_Key";
constexpr const char* kFirstLoginDateKey = "FIRST_DATE";
constexpr const char* kFirstLoginMillisKey = "CREATE_DATE";
constexpr const char* kMaxLevelKey = "Analytic_SDK_Data_Max_Level";
constexpr const char* kSessionIDKey = "Session_Count";
constexpr const char* kInstallVersionKey = "Analytic_SDK_Data_Install_Version";
constexpr const char* kSelfDefinePropertiesKey = "Analytic_SDK_Data_Self_Define_Properties";
constexpr const char* kAdLtvKey = "Analytic_SDK_Data_Ad_Ltv";
constexpr const char* kInAppLtvKey = "Analytic_SDK_Data_In_App_Ltv";
constexpr const char* kInAppCountKey = "Analytic_SDK_Data_In_App_Count";

using Revenues = nlohmann::ordered_map<std::string, InAppData>;
using PropertyMap = nlohmann::ordered_map<std::string, Json>;

// The date has two fields, the moment and its offset, so it needs the mutex to be read whole. The
// milliseconds are a single number, for which an atomic is enough.
struct Run {
    std::mutex mutex;
    DateTime firstLogInDateTime;
    std::atomic<std::int64_t> firstLogInMillis = 0;
    /// Touched only under the lock of `kSessionIDKey`.
    bool sessionCounted = false;
};

KDataPool& Store() {
    return KDataPool::Instance();
}

// Runs the change on the stored object as one step, so that parallel additions and removals all
// survive. A missing value or one of another type becomes an empty object first, because the
// callers index, merge and erase by name.
void ChangeProperties(const std::function<void(Json&)>& change) {
    Store().Compute<Json>(kSelfDefinePropertiesKey, [&](bool, Json properties) {
        if (!properties.is_object()) properties = Json::object();
        change(properties);
        return properties;
    });
}

} // namespace

const char* NameOf(AdType type) {
    // The names must stand in the order of the enumerators, and they are part of the stored
    // counters' keys. A value outside the enumeration makes at() throw.
    return std::array{"Banner", "Interstitial", "Reward", "AppOpen"}.at(std::size_t(type));
}

// Amounts of 2 and then 5 on a fresh entry give a total of 7, a maximum of 5 and a count of 2.
void InAppData::Update(const Decimal& amount) {
    total = total + amount;
    max = std::max(max, amount);
    ++count;
}

// FromJson reads these same four names, so a change here must be made there too.
Json InAppData::ToJson() const {
    return {{"total", JsonUtil::Encode(total)},
            {"max", JsonUtil::Encode(max)},
            {"count", count},
            {"isoCurrencyCode", JsonUtil::Encode(isoCurrencyCode)}};
}

InAppData InAppData::FromJson(const Json& json) {
    InAppData data;
    JsonUtil::Read(json, "total", data.total);
    JsonUtil::Read(json, "max", data.max);
    JsonUtil::Read(json, "count", data.count);
    JsonUtil::Read(json, "isoCurrencyCode", data.isoCurrencyCode);
    return data;
}

namespace KPlayerInfoRepo {

void Init() {
    // The date and the milliseconds are stored under separate keys, each with its own reading of
    // the clock on the first launch, so they can differ slightly.
    SetFirstLogInDateTime(Store().GetOrSet(kFirstLoginDateKey, DateTime::Now()));
    SetFirstLogInMillis(Store().GetOrSet(kFirstLoginMillisKey, KTime::CurrentTimeMillis()));
}

DateTime FirstLogInDateTime() {
    std::scoped_lock lock(PerRun<Run>().mutex);
    return PerRun<Run>().firstLogInDateTime;
}

void SetFirstLogInDateTime(const DateTime& value) {
    std::scoped_lock lock(PerRun<Run>().mutex);
    PerRun<Run>().firstLogInDateTime = value;
}

DateTime FirstLoginDate() {
    return FirstLogInDateTime().Date();
}

std::int64_t FirstLogInMillis() {
    return PerRun<Run>().firstLogInMillis;
}

void SetFirstLogInMillis(std::int64_t value) {
    PerRun<Run>().firstLogInMillis = value;
}

std::string AccountID() {
    return Store().GetOrDefault(kAccountIDKey, KDeviceInfoRepo::Instance().DeviceId);
}

void SetAccountID(const std::string& value) {
    Store().Save(kAccountIDKey, value);
}

int MaxPassedLevel() {
    return Store().GetOrSet(kMaxLevelKey, 0);
}

void SetMaxPassedLevel(int value) {
    // The comparison is made inside Compute, so a slower thread with a lower level cannot undo a
    // higher one. With 7 stored, passing 5 leaves 7.
    Store().Compute<int>(kMaxLevelKey, [value](bool, int current) { return std::max(current, value); });
}

int SessionId() {
    bool& counted = PerRun<Run>().sessionCounted;
    return Store().Compute<int>(kSessionIDKey, [&](bool, int current) {
        // The first call in a run raises the stored count, and later calls return it unchanged.
        // Increase works on the key that Compute is already handling, so the store has to let the
        // same thread enter a key twice.
        return std::exchange(counted, true) ? current : Store().Increase(kSessionIDKey, 1, 1);
    });
}

void SetSessionId(int value) {
    bool& counted = PerRun<Run>().sessionCounted;
    Store().Compute<int>(kSessionIDKey, [&](bool, int) {
        // Marks the session as counted, so after setting 5 this run keeps reading 5 and the next
        // run reads 6.
        counted = true;
        return value;
    });
}

std::string InstallVersion() {
    // The first read fixes the answer for good. If that read happens only after an app update, the
    // updated version is what gets recorded.
    return Store().GetOrSet(kInstallVersionKey, KDeviceInfoRepo::Instance().AppVersion);
}

void SetInstallVersion(const std::string& value) {
    Store().Save(kInstallVersionKey, value);
}

Text AbTestingVariable() {
    return KorvaneConfig::RunningAbTesting();
}

Text AbTestingValue() {
    return KorvaneConfig::AbTestingString();
}

std::optional<double> Ad::AdLtv() {
    return Store().GetOrSet<std::optional<double>>(kAdLtvKey, std::nullopt);
}

void Ad::SetAdLtv(std::optional<double> value) {
    Store().Save(kAdLtvKey, value);
}

// For Banner the key is "Analytic_SDK_Data_Banner_Ad_Count".
std::string Ad::KeyOf(AdType adType) {
    return std::string(kAnalyticDataPrefix) + NameOf(adType) + "_Ad_Count";
}

int Ad::AdCountOf(AdType adType) {
    return Store().GetOrSet(KeyOf(adType), 0);
}

void Ad::SetAdCountOf(AdType adType, int value) {
    Store().Save(KeyOf(adType), value);
}

int Ad::IncrementAdCount(AdType adType) {
    return Store().Increase(KeyOf(adType), 1, 1);
}

int InApp::InAppCount() {
    return Store().GetOrSet(kInAppCountKey, 0);
}

void InApp::SetInAppCount(int value) {
    Store().Save(kInAppCountKey, value);
}

int InApp::IncrementInAppCount() {
    return Store().Increase(kInAppCountKey, 1, 1);
}

InAppData InApp::InAppLtv() {
    // Currencies are compared by number of purchases, since their amounts have no common measure.
    // The search starts from a count of 0 and needs a strictly higher one, so on a tie the
    // currency that was added earlier wins.
    InAppData best{.isoCurrencyCode = "unknown"};
    for (const auto& entry : Store().GetOrSet(kInAppLtvKey, Revenues()))
        if (entry.second.count > best.count) best = entry.second;
    return best;
}

void InApp::Update(const Decimal& amount, const std::string& isoCountryCode) {
    // When the currency is already present, emplace leaves it alone and returns the existing
    // entry, so the amount is added to the right one in both cases. The argument serves as both
    // the key and the entry's currency code.
    Store().Compute<Revenues>(kInAppLtvKey, [&](bool, Revenues revenues) {
        revenues.emplace(isoCountryCode, InAppData{.isoCurrencyCode = isoCountryCode})
            .first->second.Update(amount);
        return revenues;
    });
}

Json SelfDefine::Properties() {
    return JsonUtil::Encode(Store().GetOrDefault(kSelfDefinePropertiesKey, PropertyMap()));
}

void SelfDefine::SetProperties(const Json& properties) {
    // Replaces the whole set, whereas AddProperties merges into it.
    Store().Save(kSelfDefinePropertiesKey, properties);
}

void SelfDefine::AddProperty(const std::string& name, const std::string& value) {
    ChangeProperties([&](Json& stored) { stored[name] = value; });
}

void SelfDefine::AddProperties(const Json& properties) {
    // Names that exist already take the new value. A nested object is replaced as a whole, not
    // merged.
    ChangeProperties([&](Json& stored) { stored.update(properties); });
}

void SelfDefine::RemoveProperty(const std::string& name) {
    RemoveProperties({name});
}

void SelfDefine::RemoveProperties(const std::vector<std::string>& names) {
    // All names go in one step, so no reader sees half of them removed. Erasing a name that is not
    // there does nothing.
    ChangeProperties([&](Json& stored) {
        for (const std::string& name : names)
            stored.erase(name);
    });
}

void SelfDefine::Clear() {
    Store().Delete(kSelfDefinePropertiesKey);
}

} // namespace KPlayerInfoRepo
} // namespace Korvane
