/*
 * Each name is looked up in a table by the enum's value less its first value, so a table must list
 * its names in the order of its enum. The lower and upper case forms are made from the format's
 * name.
 */
#include "analytics/AdTypes.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace Zor {
namespace {

std::string NameOf(int value, int firstValue, std::span<const char* const> names) {
    // ironSource is 2 and admob, the first, is 1, so it reads names[1]. A Mediation of 4 gives 3,
    // past the last name, and comes out as "4".
    const bool known = value >= firstValue && value - firstValue < std::ssize(names);
    return known ? names[value - firstValue] : std::to_string(value);
}

} // namespace

std::string ToString(Mediation mediation) {
    constexpr const char* kNames[] = {"admob", "ironSource", "appLovin"};
    return NameOf(int(mediation), int(Mediation::admob), kNames);
}

namespace Api::Ads {

std::string ToString(AdSlotFormat format) {
    constexpr const char* kNames[] = {"None",   "AOA",         "Banner", "Inter",
                                      "Reward", "RewardInter", "MRec",   "Native"};
    return NameOf(int(format), int(AdSlotFormat::None), kNames);
}

std::string LowerName(AdSlotFormat format) {
    std::string name = ToString(format);
    std::ranges::transform(name, name.begin(), [](char c) { return char(std::tolower(c)); });
    return name;
}

std::string UpperName(AdSlotFormat format) {
    std::string name = ToString(format);
    std::ranges::transform(name, name.begin(), [](char c) { return char(std::toupper(c)); });
    return name;
}

} // namespace Api::Ads
} // namespace Zor
