/*
 * Lists the currencies and boosters, and names each booster for the key its amount is saved under.
 */
#pragma once

#include <array>
#include <string_view>

namespace Zor {

enum class CurrencyType { Cash, Gem, Ticket, Coin, Key };

enum class BoosterType { None, Shuffle, Auto_Assign, Priority_Slot };

// In the enum's order, since the value is the index: Shuffle is 1.
inline constexpr std::array<std::string_view, 4> kBoosterTypeNames{"None", "Shuffle", "Auto_Assign",
                                                                   "Priority_Slot"};

constexpr std::string_view ToString(BoosterType type) {
    return kBoosterTypeNames.at(std::size_t(type));
}

} // namespace Zor
