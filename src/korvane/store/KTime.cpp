/*
 * Turns the engine's clocks into counters and into dates with an offset, and converts those dates
 * to text and back. Printing takes both the day and the time from DateTime::Day, so the two agree.
 */
#include "korvane/store/KTime.h"

#include "engine/time/Time.h"
#include "korvane/base/Basics.h"

#include <date/date.h>
#include <fmt/core.h>

#include <sstream>

namespace Korvane {
namespace {

using namespace std::chrono;

// Succeeds only if the format uses up the whole text. So "2024-05-01 10:20:30" does not pass as a
// bare "%F", which would lose the time.
template <class Moment>
bool Parse(const std::string& text, const char* format, Moment& moment, minutes& offset) {
    std::istringstream in(text);
    date::from_stream(in, format, moment, static_cast<std::string*>(nullptr), &offset);
    return in && in.peek() == EOF;
}

} // namespace

DateTime DateTime::Now() {
    return DateTime{floor<seconds>(Engine::Time::Wall())}.ToLocal();
}

DateTime DateTime::ToLocal() const {
    // The wall clock's type spans only a few centuries.
    constexpr sys_seconds kLast = floor<seconds>(Engine::Time::WallTime::max());
    // Only the lookup of the offset is clamped; the moment itself is kept. A date before 1970 gets
    // the offset of 1970.
    return {utc, Engine::Time::LocalOffset(std::clamp(utc, sys_seconds(), kLast))};
}

std::string DateTime::ToString() const {
    // Day rounds down, so the remainder lies within one day even before 1970. 23:30 UTC at +07:00
    // prints as 06:30 of the next day.
    const hh_mm_ss time(utc + offset - Day());
    const hh_mm_ss zone(offset);
    return fmt::format("{} {:02}:{:02}:{:02}{}{:02}:{:02}", KTime::DateToString(*this), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), zone.is_negative() ? '-' : '+',
                       zone.hours().count(), zone.minutes().count());
}

std::int64_t KTime::CurrentTimeMillis() {
    return floor<milliseconds>(Engine::Time::Wall()).time_since_epoch().count();
}

std::int64_t KTime::CurrentTimeSec() {
    return floor<seconds>(Engine::Time::Wall()).time_since_epoch().count();
}

std::int64_t KTime::CurrentTimeNano() {
    // Cuts to whole steps of 100 ns before scaling: 1.5 s gives 15,000,000 steps, or
    // 1,500,000,000.
    return std::int64_t(Engine::Time::Real() * 1e7) * 100;
}

std::string KTime::DateToString(const DateTime& dateTime) {
    const year_month_day day(dateTime.Day());
    return fmt::format("{:04}-{:02}-{:02}", int(day.year()), unsigned(day.month()), unsigned(day.day()));
}

DateTime KTime::StringToDate(const std::string& dateStr) {
    sys_seconds moment;
    minutes offset{0};
    for (const char* format : {"%F %T%Ez", "%FT%T%Ez", "%FT%TZ"})
        if (Parse(dateStr, format, moment, offset)) return {moment, offset};
    // Slashed dates have the month first, so "03/04/2024" is the 4th of March.
    for (const char* format : {"%F %T", "%FT%T", "%F", "%m/%d/%Y %T", "%m/%d/%Y"})
        if (Parse(dateStr, format, moment, offset)) {
            // The text is first read as if it were UTC to find the local offset, which is then
            // taken off: 10:00 at +07:00 becomes 03:00 UTC.
            const seconds local = DateTime{moment}.ToLocal().offset;
            return {moment - local, local};
        }
    throw KSdkException("'" + dateStr + "' is not a date");
}

} // namespace Korvane
