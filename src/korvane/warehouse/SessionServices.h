#pragma once

#include "korvane/store/KTime.h"

/// The messages that the SDK makes by itself from the app's life cycle.
namespace Korvane {

/// Reports each stretch of play, from the start or a continue to the next stop, at that stop.
namespace PlayTimeCheckService {

inline constexpr const char* TotalTimeKey = "USER_TOTAL_TIME";

void Init();
void SaveTotalTime();

/// When this run began, in epoch seconds. Any thread.
std::int64_t SessionStartTime();

} // namespace PlayTimeCheckService

/// Reports the first launch of each calendar day, once the SDK has started.
namespace RetentionCheckService {

inline constexpr const char* LatestLoginDateKey = "LATEST_DATE";

void Init();
void Refresh();

DateTime FirstLoginDate();
/// Whole days from the first login's date to today; never negative. Any thread.
int Retention();
/// Whether today is a later date than that of the latest launch.
bool RetentionChanged();

} // namespace RetentionCheckService
} // namespace Korvane
