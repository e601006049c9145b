#include "korvane/store/Decimal.h"

#include "korvane/base/Basics.h"

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <charconv>

namespace Korvane {
namespace {

using Exact =
    boost::multiprecision::number<boost::multiprecision::cpp_dec_float<64>, boost::multiprecision::et_off>;

constexpr int kPlaces = 28;
constexpr double kLimit = 1e29;

} // namespace

Decimal::Decimal(std::string_view number) {
    double roughly = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, roughly);
    if (error != std::errc() || stop != end || !(std::abs(roughly) < kLimit))
        throw KSdkException("'" + std::string(number) + "' is not a decimal number");

    digits = Exact(std::string(number)).str(kPlaces, std::ios::fixed);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.pop_back();
    if (digits == "-0") digits = "0";
}

std::string Decimal::ToPrice() const {
    const Exact cents = round(Exact(digits) * 100);
    return (cents * Exact("0.01")).str(2, std::ios::fixed);
}

Decimal Decimal::operator+(const Decimal& other) const {
    return Decimal((Exact(digits) + Exact(other.digits)).str(kPlaces, std::ios::fixed));
}

bool Decimal::operator<(const Decimal& other) const {
    return Exact(digits) < Exact(other.digits);
}

} // namespace Korvane
