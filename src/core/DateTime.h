#pragma once

#include "core/Zor.h"

#include <chrono>
#include <string>
#include <string_view>

namespace Zor {

/// A span of time, exact to the seventh decimal of a second.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A reading of a calendar and clock, with what is known of its time zone.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    std::chrono::local_time<TimeSpan> reading;
    Kind kind = Kind::Unspecified;

    /// The engine's wall clock.
    static DateTime Now();
    static DateTime UtcNow();

    std::chrono::local_days Date() const { return std::chrono::floor<std::chrono::days>(reading); }

    bool operator==(const DateTime&) const = default;
};

/// The round-trip form: "2025-03-10T12:00:00.0000000", then "Z", an offset such as "+07:00", or nothing.
std::string ToString(const DateTime& value);
/// A text with an offset is read as the local time of that same moment. Throws `DataError`.
DateTime ParseDateTime(std::string_view text);

/// The form "[-][days.]hh:mm:ss[.fffffff]".
std::string ToString(TimeSpan value);
/// Throws `DataError`.
TimeSpan ParseTimeSpan(std::string_view text);

} // namespace Zor
