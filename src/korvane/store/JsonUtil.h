#pragma once

#include "korvane/base/Basics.h"
#include "korvane/store/Decimal.h"
#include "korvane/store/JsonFwd.h"
#include "korvane/store/KTime.h"

#include <nlohmann/json.hpp>

/// The SDK's JSON: compact, with exact decimals and strict types. A record takes part through
/// `Json ToJson() const` and `static T FromJson(const Json&)`. Reading what does not fit throws.
namespace Korvane::JsonUtil {

/// Use these two in place of the library's own: they carry numbers that a double would round.
/// `Parse` refuses absurd depths and widths.
Json Parse(std::string_view text);
std::string Write(const Json& json);

/// A number by its digits, and the digits of a number.
Json Number(const std::string& digits);
std::string DigitsOf(const Json& number);

/// The double with the same digits: 96.3f gives 96.3, where a cast gives 96.30000305175781.
double Widen(float value);

/// Null when `object` has no such member.
const Json& Member(const Json& object, const std::string& name);

void Expect(bool fits, const char* what);

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
Json Encode(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return Widen(value);
    } else if constexpr (std::is_same_v<T, Json> || std::is_arithmetic_v<T> ||
                         std::is_convertible_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return Number(value.ToString());
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return value.ToString();
    } else if constexpr (kIsOptional<T>) {
        return value ? Encode(*value) : Json();
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json object = Json::object();
        for (const auto& [name, member] : value)
            object[name] = Encode(member);
        return object;
    } else if constexpr (std::ranges::range<T>) {
        Json array = Json::array();
        for (const auto& item : value)
            array.push_back(Encode(item));
        return array;
    } else {
        return value.ToJson();
    }
}

template <class T>
T Decode(const Json& json) {
    if constexpr (std::is_same_v<T, Json>) {
        return json;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return json.get<T>();
    } else if constexpr (std::is_integral_v<T>) {
        Expect(json.is_number_unsigned()
                   ? std::in_range<T>(json.get<std::uint64_t>())
                   : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>()),
               "a whole number in range");
        return json.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        return (json.is_number() ? json : Json::parse(DigitsOf(json))).template get<T>();
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return Decimal(DigitsOf(json));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return KTime::StringToDate(json.get<std::string>());
    } else if constexpr (kIsOptional<T>) {
        return json.is_null() ? T() : T(std::in_place, Decode<typename T::value_type>(json));
    } else if constexpr (requires { typename T::mapped_type; }) {
        Expect(json.is_object(), "an object");
        T map;
        for (const auto& [name, member] : json.items())
            map.emplace(name, Decode<typename T::mapped_type>(member));
        return map;
    } else if constexpr (std::ranges::range<T>) {
        Expect(json.is_array(), "an array");
        T list;
        for (const Json& item : json)
            list.push_back(Decode<typename T::value_type>(item));
        return list;
    } else {
        Expect(json.is_object(), "an object");
        return T::FromJson(json);
    }
}

/// Reads a member into `target`, which keeps its value when the member is missing or null.
template <class T>
void Read(const Json& object, const std::string& name, T& target) {
    if (const Json& member = Member(object, name); !member.is_null()) target = Decode<T>(member);
}

template <class T>
std::string ToJson(const T& value) {
    return Write(Encode(value));
}

template <class T>
T FromJson(std::string_view jsonStr) {
    return Decode<T>(Parse(jsonStr));
}

} // namespace Korvane::JsonUtil
