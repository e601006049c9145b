#pragma once

#include <any>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

/// The general conversion of a routine's value to the type that its reader asks for.
namespace Korvane::Convert {

/// A value as one of the kinds that convert: a flag, a whole number, a real number or a text.
using Scalar = std::variant<bool, std::int64_t, std::uint64_t, double, std::string>;

/// Throws `std::bad_any_cast` for a value of any other kind.
Scalar ScalarOf(const std::any& value);

/// Texts are read and written with "." for the point. A text that is not such a value throws
/// `std::invalid_argument`, and a number outside `T` throws `std::out_of_range`. Real numbers
/// become whole ones rounded to even.
bool ToBool(const Scalar& value);
std::int64_t ToInt64(const Scalar& value);
std::uint64_t ToUInt64(const Scalar& value);
double ToReal(const Scalar& value);
std::string ToText(const Scalar& value);

template <class T>
inline constexpr bool kConvertible = std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                                     std::is_floating_point_v<T> ||
                                     (std::is_integral_v<T> && !std::is_same_v<T, char>);

/// `value` as a `T`: itself when it is one.
template <class T>
T To(const std::any& value) {
    if (const T* same = std::any_cast<T>(&value)) return *same;
    if constexpr (!kConvertible<T>) {
        throw std::bad_any_cast();
    } else {
        const Scalar scalar = ScalarOf(value);
        if constexpr (std::is_same_v<T, bool>) {
            return ToBool(scalar);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ToText(scalar);
        } else if constexpr (std::is_floating_point_v<T>) {
            const double real = ToReal(scalar);
            // Narrowing a finite value beyond the type's range is undefined, so it is refused.
            if (std::isfinite(real) && std::abs(real) > double(std::numeric_limits<T>::max()))
                throw std::out_of_range("The number is out of range");
            return T(real);
        } else {
            const auto whole = [&] {
                if constexpr (std::is_signed_v<T>)
                    return ToInt64(scalar);
                else
                    return ToUInt64(scalar);
            }();
            if (!std::in_range<T>(whole)) throw std::out_of_range("The number is out of range");
            return T(whole);
        }
    }
}

} // namespace Korvane::Convert
