/*
 * Formats the decimal text of an amount by inserting commas or by cutting it down to a magnitude
 * suffix.
 */
#include "widgets/StringUtils.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int kGroup = 3;
constexpr std::string_view kMagnitudeNames = "pKMBTQ";

int IntegerLength(const std::string& value) {
    for (const char mark : {',', '.'})
        if (const std::size_t at = value.find(mark); at > 0 && at != std::string::npos) return int(at);
    return int(value.size());
}

} // namespace

std::string StringUtils::ToDotCurrency(std::string value) {
    // Goes from right to left, so an insertion does not move the places still to come: 1234567
    // takes commas at 4, then at 1.
    for (int at = IntegerLength(value) - kGroup; at > 0; at -= kGroup)
        value.insert(at, ",");
    return value;
}

std::string StringUtils::ToBigNumber(std::string value) {
    const int length = IntegerLength(value);
    if (length <= kGroup) return value;
    // Seven digits give (7 - 1) / 3 = 2, so 1999999 keeps one digit and becomes 1M: the rest is
    // cut, not rounded.
    const int magnitude = std::min((length - 1) / kGroup, int(BigNumber::Q));
    return value.substr(0, length - magnitude * kGroup) + kMagnitudeNames[magnitude];
}
