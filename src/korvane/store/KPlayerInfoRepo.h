#pragma once

#include "korvane/base/Basics.h"
#include "korvane/store/Decimal.h"
#include "korvane/store/JsonFwd.h"
#include "korvane/store/KTime.h"

namespace Korvane {

enum class AdType { Banner, Interstitial, Reward, AppOpen };
const char* NameOf(AdType type);

/// The in-app revenue in one currency.
struct InAppData {
    Decimal total;
    Decimal max;
    int count = 0;
    Text isoCurrencyCode;

    void Update(const Decimal& amount);

    Json ToJson() const;
    static InAppData FromJson(const Json& json);
};

/// The player's profile, kept in the store. Any thread.
namespace KPlayerInfoRepo {

/// Reads the first login, or makes it now. Until then it is the default date, and 0.
void Init();
DateTime FirstLogInDateTime();
DateTime FirstLoginDate();
std::int64_t FirstLogInMillis();
/// These two change only this run's values.
void SetFirstLogInDateTime(const DateTime& value);
void SetFirstLogInMillis(std::int64_t value);

/// The device id until one is set.
std::string AccountID();
void SetAccountID(const std::string& value);

/// It only ever rises.
int MaxPassedLevel();
void SetMaxPassedLevel(int value);

/// Counts the runs that have read it, from 1.
int SessionId();
void SetSessionId(int value);

/// The app's version when this was first read.
std::string InstallVersion();
void SetInstallVersion(const std::string& value);

Text AbTestingVariable();
Text AbTestingValue();

namespace Ad {
std::optional<double> AdLtv();
void SetAdLtv(std::optional<double> value);

std::string KeyOf(AdType adType);
int AdCountOf(AdType adType);
void SetAdCountOf(AdType adType, int value);
int IncrementAdCount(AdType adType);
} // namespace Ad

namespace InApp {
int InAppCount();
void SetInAppCount(int value);
int IncrementInAppCount();

/// The first currency with the most purchases; "unknown" and zeros when there are none.
InAppData InAppLtv();
void Update(const Decimal& amount, const std::string& isoCountryCode);
} // namespace InApp

/// Free-form properties, as one JSON object; the configuration request carries them.
namespace SelfDefine {
Json Properties();
void SetProperties(const Json& properties);
void AddProperty(const std::string& name, const std::string& value);
void AddProperties(const Json& properties);
void RemoveProperty(const std::string& name);
void RemoveProperties(const std::vector<std::string>& names);
void Clear();
} // namespace SelfDefine

} // namespace KPlayerInfoRepo
} // namespace Korvane
