#pragma once

#include "engine/assets/JsonField.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Zor::Core::Data {

/// The cipher of the stored record: AES-256 in ECB mode with PKCS#7 padding, written as Base64.
/// A number is first written as the Base64 text of its little-endian bytes.
///
/// Empty input gives an empty text, false or 0. Input that cannot be decoded throws a `DataError`.
class Encryption {
public:
    /// Derives the key from the application identifier. Happens by itself on first use.
    static void SetupProvider();

    static std::string EncryptString(std::string_view sourceString);
    static std::string DecryptString(std::string_view sourceString);

    static std::string EncryptBool(bool value) { return Encrypt(std::uint8_t(value)); }
    static std::string EncryptInt(std::int32_t value) { return Encrypt(value); }
    static std::string EncryptUInt(std::uint32_t value) { return Encrypt(value); }
    static std::string EncryptLong(std::int64_t value) { return Encrypt(value); }
    static std::string EncryptULong(std::uint64_t value) { return Encrypt(value); }
    static std::string EncryptFloat(float value) { return Encrypt(value); }
    static std::string EncryptDouble(double value) { return Encrypt(value); }

    static bool DecryptBool(std::string_view source) { return Decrypt<std::uint8_t>(source) != 0; }
    static std::int32_t DecryptInt(std::string_view source) { return Decrypt<std::int32_t>(source); }
    static std::uint32_t DecryptUInt(std::string_view source) { return Decrypt<std::uint32_t>(source); }
    static std::int64_t DecryptLong(std::string_view source) { return Decrypt<std::int64_t>(source); }
    static std::uint64_t DecryptULong(std::string_view source) { return Decrypt<std::uint64_t>(source); }
    static float DecryptFloat(std::string_view source) { return Decrypt<float>(source); }
    static double DecryptDouble(std::string_view source) { return Decrypt<double>(source); }

private:
    static std::string EncryptBytes(const void* bytes, std::size_t count);
    static void DecryptBytes(std::string_view source, void* bytes, std::size_t count);

    template <class Number>
    static std::string Encrypt(Number value) {
        return EncryptBytes(&value, sizeof value);
    }

    template <class Number>
    static Number Decrypt(std::string_view source) {
        Number value{};
        DecryptBytes(source, &value, sizeof value);
        return value;
    }
};

} // namespace Zor::Core::Data
