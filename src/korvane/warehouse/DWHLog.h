#pragma once

#include "korvane/warehouse/Messages.h"

namespace Korvane {

/// The SDK's front door for a game: each operation builds one message and sends it. An overload
/// that starts with `maxPassedLevel` first raises the highest passed level. Any thread.
class DWHLog : public KSingleton<DWHLog> {
public:
    using String = const std::string&;

    static DWHLog& Log() { return Instance(); }

    void ActionLog(String actionName);

    void AdsLog(int maxPassedLevel, AdType type, String adWhere);
    void AdsLog(AdType type, String adWhere);
    void AdsLog(AdType type, String adWhere, String adPrecision, String adCountry, double adRev,
                String adNetwork, String adMediation);

    void FunnelLog(int maxPassedLevel, String funnelName, String action, int priority);
    void FunnelLog(String funnelName, String action, int priority);

    void InAppLog(String productId, String currencyCode, const Decimal& localPrice, String where);

    void LevelLog(int level, Duration duration, int wave, String difficulty, LevelStatus status);

    void PropertyLog(int maxPassedLevel, String name, String value, int priority);
    void PropertyLog(String name, String value, int priority);

    void ResourceLog(int maxPassedLevel, FlowType flowType, String itemType, String itemId, String currency,
                     std::int64_t amount);
    void ResourceLog(FlowType flowType, String itemType, String itemId, String currency, std::int64_t amount);

    void SessionLog(int maxPassedLevel, Duration sessionTime, String gameMode);
    void SessionLog(Duration sessionTime, String gameMode);

    [[deprecated("Pass a Duration")]] void LevelLog(int level, int duration, int wave, String difficulty,
                                                    LevelStatus status);
    [[deprecated("Pass a Duration")]] void SessionLog(int maxPassedLevel, int sessionTime, String gameMode);
    [[deprecated("Pass a Duration")]] void SessionLog(int sessionTime, String gameMode);
};

/// Its other names.
using ILog = DWHLog;
using DwhSimplifyLog = DWHLog;
using DwhLogCache = DWHLog;

} // namespace Korvane
