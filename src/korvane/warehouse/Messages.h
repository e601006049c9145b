#pragma once

#include "korvane/store/KPlayerInfoRepo.h"
#include "korvane/warehouse/BasicLog.h"

/// The nine predefined messages of the data warehouse. Built without arguments, a message holds
/// only its envelope. Any thread.
namespace Korvane {

enum class LevelStatus { Fail, Pass, ReplayPass, ReplayFail, Skip };
enum class FlowType { Source, Sink };
const char* NameOf(LevelStatus status);
const char* NameOf(FlowType flowType);

/// Messages carry its whole seconds.
using Duration = std::chrono::duration<double>;

/// A move from the player's last named action to the next. From the first one on, stops and
/// continues are reported as actions too.
class KActionLog : public BaseKorvaneLog {
public:
    KActionLog();
    explicit KActionLog(const std::string& actionName);
    std::string Event() const override { return "k_sdk_action_data"; }
    /// Drops the message unless `kCoreAnalyticActionLogEnable` is on.
    void Send() override;

    Text aFrom;
    Text aTo;
    int aTime = 0;
    int sessionId = 0;
    Text sessionUid;

private:
    void WriteFields(FieldWriter& out) const override;
};

/// One ad shown. Building it counts the ad, and stores `adLtv` if there is one.
class KAdLog : public BaseKorvaneLog {
public:
    KAdLog() : BaseKorvaneLog("KAdLog") {}
    KAdLog(AdType type, Text adWhere, int currentLevel = 0, std::optional<double> adLtv = {});
    KAdLog(AdType type, Text adWhere, Text adPrecision, Text adCountry, double adRev, Text adNetwork,
           Text adMediation, int currentLevel = 0, std::optional<double> adLtv = {});
    std::string Event() const override { return "k_sdk_ads_data"; }

    AdType type = AdType::Banner;
    Text adWhere;
    int currentLevel = 0;
    Text adPrecision;
    Text adCountry;
    Text adNetwork;
    Text adMediation;
    double adRev = 0;
    int typeCount = 0;
    std::optional<double> adLtv;

private:
    void WriteFields(FieldWriter& out) const override;
};

/// Step `priority` of a named funnel. A step out of order, or repeated, logs an error.
class KFunnelLog : public BaseKorvaneLog {
public:
    KFunnelLog() : BaseKorvaneLog("KFunnelLog") {}
    KFunnelLog(const std::string& funnelName, Text action, int priority, int currentLevel = 0);
    std::string Event() const override { return "k_sdk_funnel_data"; }

    Text funnelName;
    Text funnelDay;
    int priority = 0;
    Text action;
    int currentLevel = 0;

private:
    void WriteFields(FieldWriter& out) const override;
};

/// One purchase. Building it adds to the player's lifetime value and count.
class KInAppLog : public BaseKorvaneLog {
public:
    KInAppLog() : BaseKorvaneLog("KInAppLog") {}
    KInAppLog(Text productId, const Decimal& localizedPrice, std::string isoCurrencyCode, Text where,
              int currentLevel = 0);
    std::string Event() const override { return "k_sdk_in_app_data"; }

    Text productId;
    Text where;
    Text price;
    Text currencyCode;
    Decimal localizedPrice;
    Text isoCurrencyCode;
    int currentLevel = 0;
    Decimal inAppLtv;
    Decimal maxInApp;
    Text ltvIsoCurrencyCode;

private:
    void WriteFields(FieldWriter& out) const override;
};

/// One finished attempt at a level.
class KLevelLog : public BaseKorvaneLog {
public:
    KLevelLog() : BaseKorvaneLog("KLevelLog") {}
    KLevelLog(int currentLevel, Text difficulty, LevelStatus status, Duration duration, int wave = 0);
    std::string Event() const override { return "k_sdk_level_data"; }
    /// First records a pass, turns the result of a level already passed into a replay, and counts.
    void Send() override;

    int currentLevel = 0;
    Text difficulty;
    LevelStatus status = LevelStatus::Fail;
    int duration = 0;
    int wave = 0;
    int failCount = 0;
    int playCount = 0;

protected:
    /// What the level's counters are stored under.
    virtual std::string LevelId() const;

private:
    void WriteFields(FieldWriter& out) const override;
};

class KPropertyLog : public BaseKorvaneLog {
public:
    KPropertyLog() : BaseKorvaneLog("KPropertyLog") {}
    KPropertyLog(Text pName, Text pValue, int priority, int currentLevel = 0);
    std::string Event() const override { return "k_sdk_property_data"; }

    Text pName;
    Text pValue;
    int priority = 0;
    int currentLevel = 0;

private:
    void WriteFields(FieldWriter& out) const override;
};

/// An amount of an in-game resource gained or spent.
class KResourceLog : public BaseKorvaneLog {
public:
    KResourceLog() : BaseKorvaneLog("KResourceLog") {}
    KResourceLog(FlowType flowType, Text itemType, Text currency, Text itemId, std::int64_t amount,
                 int currentLevel = 0);
    std::string Event() const override { return "k_sdk_resource_data"; }

    FlowType flowType = FlowType::Source;
    Text itemType;
    Text currency;
    Text itemId;
    std::int64_t amount = 0;
    int currentLevel = 0;

private:
    void WriteFields(FieldWriter& out) const override;
};

class KRetentionLog : public BaseKorvaneLog {
public:
    KRetentionLog() : BaseKorvaneLog("KRetentionLog") {}
    KRetentionLog(int day, const DateTime& localDate);
    std::string Event() const override { return "k_sdk_retention_data"; }

    int day = 0;
    Text localDate;

private:
    void WriteFields(FieldWriter& out) const override;
};

/// A stretch of play in one game mode. Building it adds to the mode's stored total.
class KSessionLog : public BaseKorvaneLog {
public:
    KSessionLog() : BaseKorvaneLog("KSessionLog") {}
    KSessionLog(const std::string& gameMode, Duration sessionTime, int currentLevel = 0);
    std::string Event() const override { return "k_sdk_session_data"; }

    Text gameMode;
    int sessionId = 0;
    int sessionTime = 0;
    int currentLevel = 0;
    std::int64_t modeTotalTime = 0;

private:
    void WriteFields(FieldWriter& out) const override;
};

} // namespace Korvane
