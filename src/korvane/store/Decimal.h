#pragma once

#include <string>
#include <string_view>

namespace Korvane {

/// An exact base-10 number, for money: up to 29 digits before the point and 28 after it.
class Decimal {
public:
    Decimal() = default;
    /// Reads "0.99" or "1e3". Throws for anything that is not a number in range.
    explicit Decimal(std::string_view number);

    /// Without an exponent or trailing zeros.
    const std::string& ToString() const { return digits; }
    /// With two decimals, halves rounded away from zero.
    std::string ToPrice() const;

    Decimal operator+(const Decimal& other) const;
    bool operator<(const Decimal& other) const;
    bool operator==(const Decimal&) const = default;

private:
    std::string digits = "0";
};

} // namespace Korvane
