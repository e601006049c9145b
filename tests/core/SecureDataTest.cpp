/*
 * Checks how values are encrypted, encoded and stored in the preferences, and how they are read
 * back. A stored text is one digit for the type followed by the encrypted value in base64, under a
 * name that is encrypted too. The command line openssl serves as an independent second
 * implementation, so an error made the same way in both directions does not go unnoticed. The
 * remaining tests go through round trips, the text forms of dates, spans and enumerations, and
 * damaged input.
 */
#include "core/SecureData.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "support/EngineFixture.h"

#include <fmt/format.h>

#include <limits>

namespace {

using namespace Zor;
using namespace Zor::Core::Data;
using namespace std::chrono;

enum class Toppings { None = 0, Cream = 1, Nuts = 2 };

EnumNames NamesOf(Toppings) {
    static constexpr EnumNames::Entry kEntries[]{{0, "None"}, {1, "Cream"}, {2, "Nuts"}};
    return {kEntries, true};
}

struct SecureStore : Testing::EngineFixture {
    // Encrypts with "-e" and decrypts with "-d". The input travels through a file, so no text has
    // to be quoted for the shell. The key is passed as hexadecimal, two digits a byte, and base64
    // is read and written as a single line.
    std::string OpenSsl(std::string_view direction, std::string_view input) {
        const std::string_view key = "com.tovrin.parkor***************";
        Files::WriteAtomically(folder / "in", input);
        const std::string command =
            fmt::format("openssl enc -aes-256-ecb {} -a -A -K {:02x} -in '{}' -out '{}'", direction,
                        fmt::join(key, ""), (folder / "in").string(), (folder / "out").string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::string output = Files::Read(folder / "out").value_or("");
        std::erase(output, '\n');
        return output;
    }
};

TEST_F(SecureStore, SpeaksTheSameCipherAsOpenSsl) {
    SecureData::SetInt("CurrentLevel", 12);
    const std::string stored = Prefs::GetString("ZR-" + OpenSsl("-e", "CurrentLevel"));
    // One type digit and 24 base64 characters, which is what a single block of 16 bytes takes.
    ASSERT_EQ(stored.size(), 25u);
    EXPECT_EQ(stored[0], '1');
    // Decrypting gives base64 once more: its bytes are 0C 00 00 00, the number 12 as a
    // little-endian 32-bit integer.
    EXPECT_EQ(OpenSsl("-d", stored.substr(1)), "DAAAAA==");

    // The other direction: openssl writes and the game reads. The name has 26 bytes and so needs a
    // second block, and the value has characters of several bytes.
    Prefs::SetString("ZR-" + OpenSsl("-e", "a name of two whole blocks"), "7" + OpenSsl("-e", "Grüße, 世界"));
    EXPECT_EQ(SecureData::GetString("a name of two whole blocks", ""), "Grüße, 世界");
}

TEST_F(SecureStore, NumbersComeBackExactlyUnderTheirTypeDigit) {
    const auto check = [&]<class T>(char digit, void (*set)(std::string_view, T),
                                    T (*get)(std::string_view, T)) {
        using Limits = std::numeric_limits<T>;
        // For the integer types infinity() is defined as 0, so the list works for them too and
        // simply repeats a value.
        for (const T value : {Limits::lowest(), Limits::max(), T(0), Limits::infinity()}) {
            set("key", value);
            EXPECT_EQ(get("key", T(1)), value);
            // Even eight bytes become only 12 base64 characters, which fit in one padded block.
            // Each number type thus has its digit followed by exactly 24 characters.
            EXPECT_THAT(Prefs::GetString(SecureData::EncryptedKey("key")),
                        testing::MatchesRegex(digit + std::string(".{24}")));
        }
        EXPECT_EQ(get("absent", T(1)), T(1));
    };
    check('0', SecureData::SetBool, SecureData::GetBool);
    check('1', SecureData::SetInt, SecureData::GetInt);
    check('2', SecureData::SetUInt, SecureData::GetUInt);
    check('3', SecureData::SetLong, SecureData::GetLong);
    check('4', SecureData::SetULong, SecureData::GetULong);
    check('5', SecureData::SetFloat, SecureData::GetFloat);
    check('6', SecureData::SetDouble, SecureData::GetDouble);

    // An empty text is stored and its key exists, but reading it gives the default, as if nothing
    // were there.
    SecureData::SetString("key", "");
    EXPECT_TRUE(SecureData::HasKey("key"));
    EXPECT_EQ(SecureData::GetString("key", "default"), "default");
    EXPECT_EQ(SecureData::DecryptKey(SecureData::EncryptedKey("key")), "key");
}

TEST_F(SecureStore, DatesSpansAndEnumerationsAreStoredAsText) {
    const auto expectStored = [](std::string_view text) {
        EXPECT_EQ(SecureData::GetString("key", ""), text);
    };
    // POSIX counts the offset westwards, so -7 means seven hours east of UTC and a local time ends
    // in +07:00. The tzset call makes the C library take up the change, and the same is done below
    // when the variable is removed.
    setenv("TZ", "XXX-7", 1);
    tzset();
    // The added TimeSpan(1) is one tick of 100 nanoseconds, the smallest step the text can hold.
    // It shows as the last of seven decimals and must not be lost on the way back.
    const auto reading = local_days(2025y / March / 9) + 8h + 5min + TimeSpan(1);
    for (const auto& [kind, suffix] : {std::pair{DateTime::Kind::Utc, "Z"},
                                       {DateTime::Kind::Local, "+07:00"},
                                       {DateTime::Kind::Unspecified, ""}}) {
        SecureData::SetDateTime("key", {reading, kind});
        expectStored(std::string("2025-03-09T08:05:00.0000001") + suffix);
        EXPECT_EQ(SecureData::GetDateTime("key", {}), (DateTime{reading, kind}));
    }
    unsetenv("TZ");
    tzset();

    // The negative span is 49 hours and half a second: two days, one hour and 0.5 seconds, written
    // with the days before a point. The fraction appears only when there is one, and then with
    // seven digits.
    for (const auto& [span, text] :
         {std::pair{TimeSpan(61s), "00:01:01"}, {-(49h + 500ms), "-2.01:00:00.5000000"}}) {
        SecureData::SetTimeSpan("key", span);
        expectStored(text);
        EXPECT_EQ(SecureData::GetTimeSpan("key", {}), span);
    }

    // 3 is 1 + 2 and becomes both names. 5 contains a 4, which has no name, so the whole value is
    // written as a number.
    for (const auto& [value, text] : {std::pair{2, "Nuts"}, {3, "Cream, Nuts"}, {5, "5"}}) {
        SecureData::SetEnum("key", Toppings(value));
        expectStored(text);
        EXPECT_EQ(SecureData::GetEnum("key", Toppings::None), Toppings(value));
    }

    // Names are matched with their case, so "nuts" is not Nuts. The same text is no date and no
    // span either, and each reader throws instead of returning the default.
    SecureData::SetString("key", "nuts");
    EXPECT_THROW(SecureData::GetEnum("key", Toppings::None), DataError);
    EXPECT_THROW(SecureData::GetDateTime("key", {}), DataError);
    EXPECT_THROW(SecureData::GetTimeSpan("key", {}), DataError);
}

TEST_F(SecureStore, AnUndecodableValueReachesTheCaller) {
    // Changes one base64 character inside an otherwise valid value, so the length still fits but
    // the block decrypts to something else.
    std::string flipped = "4" + Encryption::EncryptULong(1);
    flipped[3] = flipped[3] == 'A' ? 'B' : 'A';
    // In turn: characters outside base64, three bytes where a block needs 16, padding alone, a
    // full block that does not decrypt to a value, a 4-byte integer under the digit of an 8-byte
    // one, and the altered text.
    for (const std::string& stored :
         {std::string("4!!!!"), std::string("4AAAA"), std::string("4=="),
          "4" + std::string(22, 'A') + "==", "4" + Encryption::EncryptInt(1), flipped}) {
        Prefs::SetString(SecureData::EncryptedKey("key"), stored);
        EXPECT_THROW(SecureData::GetULong("key"), DataError) << stored;
    }

    Prefs::SetInt(SecureData::EncryptedKey("key"), 4);
    EXPECT_THROW(SecureData::GetULong("key"), DataError) << "a number where a text belongs";
    // An empty stored text counts as absent and gives the default, unlike the damaged ones above.
    Prefs::SetString(SecureData::EncryptedKey("key"), "");
    EXPECT_EQ(SecureData::GetULong("key", 7), 7u);
}

} // namespace
