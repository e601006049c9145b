/*
 * Lowers and measures UTF-8 text one character at a time. Both public functions walk the text with
 * Decode, which moves the position only on success, so for a bad byte they step on by one
 * themselves. Lower maps each character by a locale opened on first use and writes it back with
 * Encode.
 */
#include "korvane/store/TextCase.h"

#include <cstring>
#include <cwctype>
#include <langinfo.h>
#include <locale.h>
#include <optional>

namespace Korvane::TextCase {
namespace {

// Characters above this take a surrogate pair in UTF-16, hence two units.
constexpr char32_t kLastInPlane0 = 0xFFFF;

/// The character that starts at `at`, and moves `at` past it; none for a byte that is not UTF-8.
std::optional<char32_t> Decode(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(at);
    // The leading bits of the first byte give the length: 0xE2 starts with 1110, so three bytes. A
    // continuation byte cannot start a character and gives 0.
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || at + std::size_t(length) > text.size()) return std::nullopt;
    // The mask keeps the lead's payload bits, four of them for a length of 3. The bytes E2 82 AC
    // give 0x2, then 0x82, then 0x20AC.
    char32_t code = length == 1 ? lead : char32_t(lead & (0x7F >> length));
    for (int next = 1; next < length; ++next) {
        const unsigned char trail = byte(at + std::size_t(next));
        if ((trail >> 6) != 0x2) return std::nullopt;
        code = code << 6 | (trail & 0x3F);
    }
    // Indexed by length, the lowest code that needs that many bytes. C1 81 would decode to 0x41,
    // which fits in one byte, so it is refused, as are surrogates.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    at += std::size_t(length);
    return code;
}

void Encode(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | code >> 6);
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | code >> 12);
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | code >> 18);
        out += char(0x80 | (code >> 12 & 0x3F));
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// Gives a null locale when the name cannot be opened or its character set is not UTF-8, since
// Lower passes Unicode code points to it.
locale_t Open(const char* name) {
    locale_t found = newlocale(LC_CTYPE_MASK, name, locale_t());
    if (found && std::strcmp(nl_langinfo_l(CODESET, found), "UTF-8") != 0) {
        freelocale(found);
        return locale_t();
    }
    return found;
}

/// Made once and kept for the run.
locale_t UserLocale() {
    // If both attempts fail this stays null, and Lower then changes only A to Z.
    static const locale_t locale = [] {
        const locale_t user = Open("");
        return user ? user : Open("C.UTF-8");
    }();
    return locale;
}

} // namespace

std::string Lower(std::string_view utf8) {
    const locale_t locale = UserLocale();
    std::string lower;
    // Only a first guess, as a lowered character can take a different number of bytes.
    lower.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> code = Decode(utf8, at);
        if (!code) {
            lower += utf8[at++];
        } else if (locale && *code <= char32_t(WCHAR_MAX)) {
            Encode(char32_t(towlower_l(wint_t(*code), locale)), lower);
        } else {
            Encode(*code >= U'A' && *code <= U'Z' ? *code + (U'a' - U'A') : *code, lower);
        }
    }
    return lower;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> code = Decode(utf8, at);
        if (!code) ++at;
        // A bad byte counts as one unit. A letter followed by one character above U+FFFF makes
        // three.
        units += code && *code > kLastInPlane0 ? 2 : 1;
    }
    return units;
}

} // namespace Korvane::TextCase
