#pragma once

#include "engine/scene/Component.h"
#include "korvane/warehouse/DWHLog.h"

namespace Korvane {

/// Handlers for four buttons, each of which logs a sample message, to try out a warehouse.
class TestScript : public Engine::Component {
public:
    void LogResource() { DWHLog::Log().ResourceLog(FlowType::Source, "reward", "daily", "coin", 100); }
    void LogInApp() { DWHLog::Log().InAppLog("sample_pack", "USD", Decimal("0.99"), "shop"); }
    void LogLevel() { DWHLog::Log().LevelLog(1, Duration(60), 0, "normal", LevelStatus::Pass); }
    void LogAd() { DWHLog::Log().AdsLog(AdType::Interstitial, "level_end"); }
};

} // namespace Korvane
