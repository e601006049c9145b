/*
 * Stores typed values as text entries in the preferences and reads them back. A write enciphers
 * the value, puts a type digit before it and saves it through SaveKey; a read strips the digit in
 * GetEncryptedValue and deciphers the rest. Dates and time spans are first turned into text and
 * then take the string path. Each access enciphers the name anew to find the entry, so the same
 * name must give the same cipher text every time.
 */
#include "core/SecureData.h"

#include "engine/storage/Prefs.h"

namespace Zor::Core::Data {
namespace {

// Value is deduced from both the decrypter and the default, so the two must agree on one type. An
// empty text never reaches the decrypter.
template <class Value>
Value Read(std::string_view key, Value (*decrypt)(std::string_view), Value defaultValue) {
    const std::string encrypted = SecureData::GetEncryptedValue(key);
    return encrypted.empty() ? defaultValue : decrypt(encrypted);
}

// Goes through GetString, so the stored text is deciphered before it is parsed. An empty result
// gives the default and never reaches the parser.
template <class Value>
Value ReadText(std::string_view key, Value (*parse)(std::string_view), Value defaultValue) {
    const std::string text = SecureData::GetString(key, "");
    return text.empty() ? defaultValue : parse(text);
}

} // namespace

std::string SecureData::EncryptedKey(std::string_view key) {
    // The prefix stays outside the cipher, which lets IsEncryptedKey recognise an entry without
    // deciphering it.
    return std::string(KeyPrefix) + Encryption::EncryptString(key);
}

std::string SecureData::DecryptKey(std::string_view encryptedKey) {
    if (!IsEncryptedKey(encryptedKey)) return std::string(encryptedKey);
    return Encryption::DecryptString(encryptedKey.substr(KeyPrefix.size()));
}

bool SecureData::HasKey(std::string_view key) {
    // Also true for an entry with an empty value, which the getters read as their default.
    return Prefs::HasKey(EncryptedKey(key));
}

std::string SecureData::GetEncryptedValue(std::string_view key) {
    const std::string name = EncryptedKey(key);
    std::string stored = Prefs::GetString(name);
    // Every entry is written as a text, so a number in its place is damage rather than absence.
    if (stored.empty() && Prefs::HasKey(name) && Prefs::GetString(name, "?") == "?")
        throw DataError("The stored value is not a text");
    // Drops the type digit, so "7abc" gives "abc"; on an empty text this does nothing.
    return stored.erase(0, 1);
}

void SecureData::SaveKey(std::string_view key, std::string_view valuePrefix,
                         std::string_view encryptedValue) {
    // The type prefix must stay a single character, since reads drop exactly one.
    Prefs::SetString(EncryptedKey(key), std::string(valuePrefix).append(encryptedValue));
}

void SecureData::SetBool(std::string_view key, bool value) {
    SaveKey(key, BoolPrefix, Encryption::EncryptBool(value));
}

void SecureData::SetInt(std::string_view key, std::int32_t value) {
    SaveKey(key, IntPrefix, Encryption::EncryptInt(value));
}

void SecureData::SetUInt(std::string_view key, std::uint32_t value) {
    SaveKey(key, UIntPrefix, Encryption::EncryptUInt(value));
}

void SecureData::SetLong(std::string_view key, std::int64_t value) {
    SaveKey(key, LongPrefix, Encryption::EncryptLong(value));
}

void SecureData::SetULong(std::string_view key, std::uint64_t value) {
    SaveKey(key, ULongPrefix, Encryption::EncryptULong(value));
}

void SecureData::SetFloat(std::string_view key, float value) {
    SaveKey(key, FloatPrefix, Encryption::EncryptFloat(value));
}

void SecureData::SetDouble(std::string_view key, double value) {
    SaveKey(key, DoublePrefix, Encryption::EncryptDouble(value));
}

void SecureData::SetString(std::string_view key, std::string_view value) {
    SaveKey(key, StringPrefix, Encryption::EncryptString(value));
}

void SecureData::SetDateTime(std::string_view key, const DateTime& value) {
    // Saved with the digit for a string, so GetString can read the entry too.
    SetString(key, ToString(value));
}

void SecureData::SetTimeSpan(std::string_view key, TimeSpan value) {
    SetString(key, ToString(value));
}

bool SecureData::GetBool(std::string_view key, bool defaultValue) {
    return Read(key, Encryption::DecryptBool, defaultValue);
}

std::int32_t SecureData::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Read(key, Encryption::DecryptInt, defaultValue);
}

std::uint32_t SecureData::GetUInt(std::string_view key, std::uint32_t defaultValue) {
    return Read(key, Encryption::DecryptUInt, defaultValue);
}

std::int64_t SecureData::GetLong(std::string_view key, std::int64_t defaultValue) {
    return Read(key, Encryption::DecryptLong, defaultValue);
}

std::uint64_t SecureData::GetULong(std::string_view key, std::uint64_t defaultValue) {
    return Read(key, Encryption::DecryptULong, defaultValue);
}

float SecureData::GetFloat(std::string_view key, float defaultValue) {
    return Read(key, Encryption::DecryptFloat, defaultValue);
}

double SecureData::GetDouble(std::string_view key, double defaultValue) {
    return Read(key, Encryption::DecryptDouble, defaultValue);
}

std::string SecureData::GetString(std::string_view key, std::string_view defaultValue) {
    return Read(key, Encryption::DecryptString, std::string(defaultValue));
}

DateTime SecureData::GetDateTime(std::string_view key, const DateTime& defaultValue) {
    return ReadText(key, ParseDateTime, defaultValue);
}

TimeSpan SecureData::GetTimeSpan(std::string_view key, TimeSpan defaultValue) {
    return ReadText(key, ParseTimeSpan, defaultValue);
}

} // namespace Zor::Core::Data
