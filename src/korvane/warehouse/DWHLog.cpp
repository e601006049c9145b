#include "korvane/warehouse/DWHLog.h"

namespace Korvane {

using KPlayerInfoRepo::SetMaxPassedLevel;

void DWHLog::ActionLog(String actionName) {
    KActionLog(actionName).Send();
}

void DWHLog::AdsLog(int maxPassedLevel, AdType type, String adWhere) {
    SetMaxPassedLevel(maxPassedLevel);
    AdsLog(type, adWhere);
}

void DWHLog::AdsLog(AdType type, String adWhere) {
    KAdLog(type, adWhere).Send();
}

void DWHLog::AdsLog(AdType type, String adWhere, String adPrecision, String adCountry, double adRev,
                    String adNetwork, String adMediation) {
    KAdLog(type, adWhere, adPrecision, adCountry, adRev, adNetwork, adMediation).Send();
}

void DWHLog::FunnelLog(int maxPassedLevel, String funnelName, String action, int priority) {
    SetMaxPassedLevel(maxPassedLevel);
    FunnelLog(funnelName, action, priority);
}

void DWHLog::FunnelLog(String funnelName, String action, int priority) {
    KFunnelLog(funnelName, action, priority).Send();
}

void DWHLog::InAppLog(String productId, String currencyCode, const Decimal& localPrice, String where) {
    KInAppLog(productId, localPrice, currencyCode, where).Send();
}

void DWHLog::LevelLog(int level, Duration duration, int wave, String difficulty, LevelStatus status) {
    KLevelLog(level, difficulty, status, duration, wave).Send();
}

void DWHLog::PropertyLog(int maxPassedLevel, String name, String value, int priority) {
    SetMaxPassedLevel(maxPassedLevel);
    PropertyLog(name, value, priority);
}

void DWHLog::PropertyLog(String name, String value, int priority) {
    KPropertyLog(name, value, priority).Send();
}

void DWHLog::ResourceLog(int maxPassedLevel, FlowType flowType, String itemType, String itemId,
                         String currency, std::int64_t amount) {
    SetMaxPassedLevel(maxPassedLevel);
    ResourceLog(flowType, itemType, itemId, currency, amount);
}

void DWHLog::ResourceLog(FlowType flowType, String itemType, String itemId, String currency,
                         std::int64_t amount) {
    KResourceLog(flowType, itemType, currency, itemId, amount).Send();
}

void DWHLog::SessionLog(int maxPassedLevel, Duration sessionTime, String gameMode) {
    SetMaxPassedLevel(maxPassedLevel);
    SessionLog(sessionTime, gameMode);
}

void DWHLog::SessionLog(Duration sessionTime, String gameMode) {
    KSessionLog(gameMode, sessionTime).Send();
}

void DWHLog::LevelLog(int level, int duration, int wave, String difficulty, LevelStatus status) {
    LevelLog(level, Duration(duration), wave, difficulty, status);
}

void DWHLog::SessionLog(int maxPassedLevel, int sessionTime, String gameMode) {
    SessionLog(maxPassedLevel, Duration(sessionTime), gameMode);
}

void DWHLog::SessionLog(int sessionTime, String gameMode) {
    SessionLog(Duration(sessionTime), gameMode);
}

} // namespace Korvane
