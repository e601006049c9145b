#pragma once

#include "core/DateTime.h"
#include "core/Encryption.h"
#include "core/EnumNames.h"

namespace Zor::Core::Data {

/// Typed values in the stored preferences, with both key and value enciphered. Main thread only.
///
/// The entry's key is "ZR-" and the enciphered name; its value is a type digit and the cipher
/// text. The getters do not look at the digit, so read a key as the type that it was written with.
/// An absent or empty entry reads as the default; one that cannot be decoded throws `DataError`.
class SecureData {
public:
    static constexpr std::string_view KeyPrefix = "ZR-";
    static constexpr std::string_view BoolPrefix = "0";
    static constexpr std::string_view IntPrefix = "1";
    static constexpr std::string_view UIntPrefix = "2";
    static constexpr std::string_view LongPrefix = "3";
    static constexpr std::string_view ULongPrefix = "4";
    static constexpr std::string_view FloatPrefix = "5";
    static constexpr std::string_view DoublePrefix = "6";
    static constexpr std::string_view StringPrefix = "7";

    static std::string EncryptedKey(std::string_view key);
    static bool IsEncryptedKey(std::string_view key) { return key.starts_with(KeyPrefix); }
    /// The name behind an enciphered key; any other text unchanged.
    static std::string DecryptKey(std::string_view encryptedKey);

    static bool HasKey(std::string_view key);
    /// The stored text without its type digit; empty when there is none. Throws `DataError` when
    /// the entry holds a number.
    static std::string GetEncryptedValue(std::string_view key);
    static void SaveKey(std::string_view key, std::string_view valuePrefix, std::string_view encryptedValue);

    static void SetBool(std::string_view key, bool value);
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetUInt(std::string_view key, std::uint32_t value);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetULong(std::string_view key, std::uint64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetDouble(std::string_view key, double value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetDateTime(std::string_view key, const DateTime& value);
    static void SetTimeSpan(std::string_view key, TimeSpan value);

    static bool GetBool(std::string_view key, bool defaultValue = false);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static std::uint32_t GetUInt(std::string_view key, std::uint32_t defaultValue = 0);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    static std::uint64_t GetULong(std::string_view key, std::uint64_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static double GetDouble(std::string_view key, double defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static DateTime GetDateTime(std::string_view key, const DateTime& defaultValue);
    static TimeSpan GetTimeSpan(std::string_view key, TimeSpan defaultValue);

    /// An enumeration can be stored when `EnumNames NamesOf(Enum)` is declared beside it.
    template <class Enum>
    static void SetEnum(std::string_view key, Enum value) {
        SetString(key, NamesOf(value).Format(std::int64_t(value)));
    }

    template <class Enum>
    static Enum GetEnum(std::string_view key, Enum defaultValue) {
        const std::string text = GetString(key, "");
        return text.empty() ? defaultValue : Enum(NamesOf(defaultValue).Parse(text));
    }
};

} // namespace Zor::Core::Data
