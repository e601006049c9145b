#pragma once

#include <string>
#include <string_view>

namespace Korvane {

/// An exact base-10 number, for money: up to 29 digits before the point and 28 after it. It keeps
/// the places it was given, as "1.50" does, and a sum keeps the more of its two.
class Decimal {
public:
    Decimal() = default;
    /// Reads "0.99" or "1e3". Throws for anything that is not a number in range.
    explicit Decimal(std::string_view number);

    /// Without an exponent, with the places that the number keeps.
    const std::string& ToString() const { return digits; }
    /// With two decimals, halves rounded away from zero.
    std::string ToPrice() const;

    Decimal operator+(const Decimal& other) const;
    bool operator<(const Decimal& other) const;
    /// By value: 1.5 equals 1.50.
    bool operator==(const Decimal& other) const;

private:
    std::string digits = "0";
    int places = 0;
};

} // namespace Korvane
