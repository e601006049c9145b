#pragma once

#include <string>

/// How amounts are shown. Both take the decimal text of a number that is not negative.
class StringUtils {
public:
    /// The magnitudes, a thousand apart; each name but the first is its suffix.
    enum class BigNumber { p, K, M, B, T, Q };

    /// "1234567" becomes "1,234,567".
    static std::string ToDotCurrency(std::string value);
    /// "1999" becomes "1K". Past the last magnitude the digits grow: "18446Q".
    static std::string ToBigNumber(std::string value);
};
