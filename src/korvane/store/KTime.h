#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Korvane {

/// A moment, to the second, with the offset from UTC of the clock that it is read on. The default
/// is the earliest one, in the year 1.
struct DateTime {
    std::chrono::sys_seconds utc = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
    std::chrono::seconds offset{0};

    /// On the local clock.
    static DateTime Now();

    DateTime ToLocal() const;
    DateTime ToUtc() const { return {utc}; }
    /// The calendar day that its clock shows, and 00:00 of that day.
    std::chrono::sys_days Day() const { return std::chrono::floor<std::chrono::days>(utc + offset); }
    DateTime Date() const { return {Day() - offset, offset}; }

    /// "2024-05-01 10:20:30+07:00"
    std::string ToString() const;

    bool operator==(const DateTime&) const = default;
};

/// The engine's wall clock, as the SDK counts it. Any thread.
namespace KTime {

/// Since 1970-01-01 00:00 UTC.
std::int64_t CurrentTimeMillis();
std::int64_t CurrentTimeSec();
/// A monotonic counter, in steps of 100.
std::int64_t CurrentTimeNano();

/// "2024-05-01"
std::string DateToString(const DateTime& dateTime);
/// Reads a date, with or without a time, and that with or without an offset (then it is local).
/// Throws for anything else.
DateTime StringToDate(const std::string& dateStr);

/// Whole days, cut toward zero.
constexpr std::int64_t DateSinceEpoch(std::int64_t millisSec) {
    return std::chrono::milliseconds(millisSec) / std::chrono::days(1);
}

} // namespace KTime
} // namespace Korvane
