#include "core/DateTime.h"

#include "engine/assets/JsonField.h"
#include "engine/time/Time.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace Zor {
namespace {

using namespace std::chrono;

/// The wall clock counts nanoseconds, and so spans only the centuries around 1970.
seconds OffsetAt(TimeSpan sinceEpoch) {
    constexpr TimeSpan kReach = years(250);
    return Time::LocalOffset(Time::WallTime(std::clamp(sinceEpoch, -kReach, kReach)));
}

DateTime LocalFromUtc(TimeSpan sinceEpoch) {
    return {local_time<TimeSpan>(sinceEpoch + OffsetAt(sinceEpoch)), DateTime::Kind::Local};
}

/// Reads all of `text` by `format`.
template <class... Targets>
bool Parse(std::string_view text, const char* format, Targets&... targets) {
    std::istringstream in{std::string(text)};
    in >> date::parse(std::string(format), targets...);
    return !in.fail() && in.peek() == std::istringstream::traits_type::eof();
}

[[noreturn]] void Reject(std::string_view text, std::string_view kind) {
    throw DataError(fmt::format("'{}' is not {}", text, kind));
}

} // namespace

DateTime DateTime::Now() {
    return LocalFromUtc(UtcNow().reading.time_since_epoch());
}

DateTime DateTime::UtcNow() {
    return {local_time<TimeSpan>(floor<TimeSpan>(Time::Wall().time_since_epoch())), Kind::Utc};
}

std::string ToString(const DateTime& value) {
    const TimeSpan sinceEpoch = value.reading.time_since_epoch();
    const std::string text = date::format("%FT%T", date::local_time<TimeSpan>(sinceEpoch));
    if (value.kind != DateTime::Kind::Local) return value.kind == DateTime::Kind::Utc ? text + "Z" : text;

    const long offset = floor<minutes>(OffsetAt(sinceEpoch - OffsetAt(sinceEpoch))).count();
    return fmt::format("{}{}{:02}:{:02}", text, offset < 0 ? '-' : '+', std::abs(offset) / 60,
                       std::abs(offset) % 60);
}

DateTime ParseDateTime(std::string_view text) {
    date::local_time<TimeSpan> reading;
    minutes offset{};
    const auto result = [&](DateTime::Kind kind) {
        return DateTime{local_time<TimeSpan>(reading.time_since_epoch()), kind};
    };
    if (Parse(text, "%FT%T", reading)) return result(DateTime::Kind::Unspecified);
    if (Parse(text, "%FT%TZ", reading)) return result(DateTime::Kind::Utc);
    if (Parse(text, "%FT%T%Ez", reading, offset)) return LocalFromUtc(reading.time_since_epoch() - offset);
    Reject(text, "a date and time");
}

std::string ToString(TimeSpan value) {
    const auto wholeDays = duration_cast<days>(value);
    const TimeSpan rest = abs(value - wholeDays);
    std::string text = value < TimeSpan::zero() ? "-" : "";
    if (wholeDays != days::zero()) text += std::to_string(std::abs(wholeDays.count())) + ".";
    return text + (rest == floor<seconds>(rest) ? date::format("%T", floor<seconds>(rest))
                                                : date::format("%T", rest));
}

TimeSpan ParseTimeSpan(std::string_view text) {
    const bool negative = text.starts_with('-');
    std::string_view rest = text.substr(negative);

    std::uint32_t wholeDays = 0;
    if (const std::size_t point = rest.find('.'); point < rest.find(':')) {
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + point, wholeDays);
        if (error != std::errc() || end != rest.data() + point ||
            days(wholeDays) >= floor<days>(TimeSpan::max()))
            Reject(text, "a time span");
        rest.remove_prefix(point + 1);
    }

    TimeSpan timeOfDay{};
    if (!Parse(rest, "%T", timeOfDay) || timeOfDay >= days(1)) Reject(text, "a time span");
    return (days(wholeDays) + timeOfDay) * (negative ? -1 : 1);
}

} // namespace Zor
