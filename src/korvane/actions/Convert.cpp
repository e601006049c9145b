#include "korvane/actions/Convert.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Korvane::Convert {
namespace {

constexpr std::string_view kSpace = " \t\n\v\f\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

[[noreturn]] void Unreadable(std::string_view text, const char* kind) {
    throw std::invalid_argument("'" + std::string(text) + "' is not " + kind);
}

[[noreturn]] void OutOfRange() {
    throw std::out_of_range("The number is out of range");
}

/// A sign, then the digits, and nothing else.
template <class Number>
Number Parse(std::string_view text, const char* kind) {
    std::string_view digits = Trimmed(text);
    if (digits.starts_with('+') && !digits.substr(1).starts_with('-')) digits.remove_prefix(1);
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error == std::errc::result_out_of_range) OutOfRange();
    if (digits.empty() || error != std::errc() || stop != end) Unreadable(text, kind);
    return number;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

template <class Whole>
Whole WholeOf(double number) {
    const double rounded = std::nearbyint(number);
    // Both bounds are powers of two, so the doubles hold them exactly.
    const double lowest = double(std::numeric_limits<Whole>::min());
    const double pastHighest = std::ldexp(1.0, std::numeric_limits<Whole>::digits);
    if (!(rounded >= lowest && rounded < pastHighest)) OutOfRange();
    return Whole(rounded);
}

/// Sets `found` when `value` holds a `Kind`.
template <class Kind>
bool TakeWhole(const std::any& value, std::optional<Scalar>& found) {
    const Kind* number = std::any_cast<Kind>(&value);
    if (!number) return false;
    if constexpr (std::is_signed_v<Kind>)
        found = std::int64_t(*number);
    else
        found = std::uint64_t(*number);
    return true;
}

template <class... Kinds>
std::optional<Scalar> WholeIn(const std::any& value) {
    std::optional<Scalar> found;
    (TakeWhole<Kinds>(value, found) || ...);
    return found;
}

template <class Whole>
Whole ToWhole(const Scalar& value) {
    return std::visit(
        [](const auto& item) -> Whole {
            using Item = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<Item, bool>) {
                return item ? 1 : 0;
            } else if constexpr (std::is_same_v<Item, std::string>) {
                return Parse<Whole>(item, "a whole number");
            } else if constexpr (std::is_same_v<Item, double>) {
                return WholeOf<Whole>(item);
            } else {
                if (!std::in_range<Whole>(item)) OutOfRange();
                return Whole(item);
            }
        },
        value);
}

} // namespace

Scalar ScalarOf(const std::any& value) {
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag;
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return std::string(*text);
    if (const auto* text = std::any_cast<std::string_view>(&value)) return std::string(*text);
    if (const auto* number = std::any_cast<float>(&value)) return double(*number);
    if (const auto* number = std::any_cast<double>(&value)) return *number;
    if (auto number = WholeIn<signed char, unsigned char, short, unsigned short, int, unsigned, long,
                              unsigned long, long long, unsigned long long>(value))
        return *std::move(number);
    throw std::bad_any_cast();
}

bool ToBool(const Scalar& value) {
    return std::visit(
        [](const auto& item) -> bool {
            using Item = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<Item, std::string>) {
                const std::string_view word = Trimmed(item);
                if (EqualsIgnoringCase(word, "true")) return true;
                if (EqualsIgnoringCase(word, "false")) return false;
                Unreadable(item, "true or false");
            } else {
                return item != 0;
            }
        },
        value);
}

std::int64_t ToInt64(const Scalar& value) {
    return ToWhole<std::int64_t>(value);
}

std::uint64_t ToUInt64(const Scalar& value) {
    return ToWhole<std::uint64_t>(value);
}

double ToReal(const Scalar& value) {
    return std::visit(
        [](const auto& item) -> double {
            using Item = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<Item, std::string>) {
                return Parse<double>(item, "a number");
            } else {
                return double(item);
            }
        },
        value);
}

std::string ToText(const Scalar& value) {
    return std::visit(
        [](const auto& item) -> std::string {
            using Item = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<Item, std::string>) {
                return item;
            } else if constexpr (std::is_same_v<Item, bool>) {
                return item ? "True" : "False";
            } else {
                std::array<char, 32> digits{};
                return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), item).ptr};
            }
        },
        value);
}

} // namespace Korvane::Convert
