/*
 * Turns screens into names; the table must keep the enum's order, and a value beyond it makes `at`
 * throw.
 */
#include "shell/ScreenName.h"

#include <array>
#include <cctype>

namespace Zor {

std::string ToString(ScreenName screen) {
    constexpr std::array kNames{"None", "Home", "Ingame", "Win", "Lose", "Shop"};
    return kNames.at(std::size_t(screen));
}

std::string LowerName(ScreenName screen) {
    std::string name = ToString(screen);
    name.front() = char(std::tolower(name.front()));
    return name;
}

} // namespace Zor
