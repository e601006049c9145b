/*
 * Keeps a decimal number as plain text and works on it through a 64-digit decimal type. The
 * constructor checks, rounds and trims the text, and a sum passes through it again, so a sum out
 * of range throws too.
 */
#include "korvane/store/Decimal.h"

#include "korvane/base/Basics.h"

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <charconv>

namespace Korvane {
namespace {

using Exact =
    boost::multiprecision::number<boost::multiprecision::cpp_dec_float<64>, boost::multiprecision::et_off>;

// The 29 digits before the point and these 28 make 57, which leaves room within the 64 digits of
// `Exact` for a sum's carry.
constexpr int kPlaces = 28;
constexpr double kLimit = 1e29;

/// The places that a number's text asks for: its digits after the point, less its exponent.
int PlacesOf(std::string_view number) {
    // "1.25e-3" has 2 places in its mantissa and a shift of -3, which gives 5; "1e3" gives -3,
    // raised to 0.
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    const std::size_t point = mantissa.find('.');
    long places = point == mantissa.npos ? 0 : long(mantissa.size() - point - 1);
    if (exponentAt != number.npos) {
        std::string_view exponent = number.substr(exponentAt + 1);
        // `from_chars` does not accept a leading plus.
        if (exponent.starts_with('+')) exponent.remove_prefix(1);
        long shift = 0;
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), shift);
        places -= std::clamp(shift, long(-kPlaces), long(kPlaces));
    }
    return int(std::clamp(places, 0L, long(kPlaces)));
}

} // namespace

Decimal::Decimal(std::string_view number) {
    double roughly = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, roughly);
    // The negated comparison also refuses "nan", which `from_chars` accepts; `stop != end` refuses
    // "1.5x".
    if (error != std::errc() || stop != end || !(std::abs(roughly) < kLimit))
        throw KSdkException("'" + std::string(number) + "' is not a decimal number");

    places = PlacesOf(number);
    digits = Exact(std::string(number)).str(kPlaces, std::ios::fixed);
    // Digits past the kept places are zeros, or rounding's dust beyond the 28th place.
    const std::size_t point = digits.find('.');
    // For "0.99" the point is at 1 and `places` is 2, so the text is cut from index 4.
    if (point != digits.npos) digits.erase(places == 0 ? point : point + 1 + std::size_t(places));
    // Turns "-0.00" into "0.00".
    if (digits.starts_with('-') && digits.find_first_not_of("-0.") == digits.npos) digits.erase(0, 1);
}

std::string Decimal::ToPrice() const {
    // 2.345 becomes 234.5, then 235 cents, and so "2.35".
    const Exact cents = round(Exact(digits) * 100);
    return (cents * Exact("0.01")).str(2, std::ios::fixed);
}

Decimal Decimal::operator+(const Decimal& other) const {
    const int kept = std::max(places, other.places);
    return Decimal((Exact(digits) + Exact(other.digits)).str(kept, std::ios::fixed));
}

bool Decimal::operator<(const Decimal& other) const {
    return Exact(digits) < Exact(other.digits);
}

bool Decimal::operator==(const Decimal& other) const {
    return Exact(digits) == Exact(other.digits);
}

} // namespace Korvane
