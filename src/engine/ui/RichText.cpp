/*
 * Turns marked-up UTF-8 into code points that carry their colour, and such a list back into plain
 * UTF-8. The parser looks for a tag at the front of the remaining text and decodes one code point
 * only when there is none. Both helpers shorten the same view, so the loop ends once it is empty.
 * Open colours form a stack whose top applies. Encoding ignores colours, so a round trip loses the
 * tags.
 */
#include "engine/ui/RichText.h"

#include <bit>
#include <charconv>

namespace Engine::Ui {
namespace {

constexpr std::pair<std::string_view, unsigned> kNamedColors[] = {
    {"black", 0x000000}, {"blue", 0x4d8dff},    {"cyan", 0x00ffff},   {"green", 0x41cf6c},
    {"grey", 0x9aa0b0},  {"magenta", 0xff5cff}, {"orange", 0xffa500}, {"purple", 0xa020f0},
    {"red", 0xff4d42},   {"white", 0xffffff},   {"yellow", 0xffeb04}};

/// The smallest code point that needs one, two and three continuation bytes.
constexpr char32_t kSmallestCode[] = {0x80, 0x800, 0x10000};

// Needs text that is not empty. The lead byte is taken even if it is bad, so the caller's loop
// makes progress.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // The leading ones count the bytes of the sequence: 0xe2 has three, so two more follow. A
    // stray continuation byte has a single one, gives 0 and is rejected.
    const int extra = std::countl_one(lead) - 1;
    if (extra < 1 || extra > 3) return kReplacementCharacter;

    char32_t code = lead & (0x3f >> extra);
    for (int i = 0; i < extra; ++i) {
        // A byte that does not continue the sequence is left in the text, to be decoded as the
        // start of the next one.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    // Overlong forms are refused too: 0xc0 0x80 decodes to 0, which is below the 0x80 that two
    // bytes are for.
    return code < kSmallestCode[extra - 1] || code > 0x10ffff || isSurrogate ? kReplacementCharacter : code;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, hex] : kNamedColors)
        if (name == value) return Rgb(hex);
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    unsigned hex = 0;
    const char* end = value.data() + value.size();
    // Parsing must reach the end, so one bad digit rejects the whole value. With nine characters
    // the last two digits are alpha: "#ff000080" gives 0xff0000 at 128/255.
    if (std::from_chars(value.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    return value.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, float(hex & 0xff) / 255);
}

/// Takes a colour tag off the front of `text`, if there is one.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    if (text.starts_with(kClose)) {
        // A closing tag with no colour open is still taken out of the text.
        if (!colors.empty()) colors.pop_back();
        text.remove_prefix(kClose.size());
        return true;
    }
    if (!text.starts_with(kOpen)) return false;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const std::optional<Color> color = ParseColor(text.substr(kOpen.size(), end - kOpen.size()));
    // The text is untouched so far, so the caller goes on to decode the '<' as an ordinary
    // character.
    if (!color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

} // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    std::vector<RichCharacter> parsed;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeTag(text, colors)) continue;
        const char32_t code = TakeCodePoint(text);
        if (code == '\r') continue;
        parsed.push_back(
            {code == '\t' ? U' ' : code, colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return parsed;
}

std::string ToUtf8(const std::vector<RichCharacter>& text) {
    std::string bytes;
    for (const RichCharacter& character : text) {
        int extra = 0;
        while (extra < 3 && character.code >= kSmallestCode[extra])
            ++extra;
        // The shift leaves the length marker in the low byte, which is all the cast keeps. For
        // 0x20ac `extra` is 2, so 0xe0 | 0x2 gives 0xe2, and the loop below adds 0x82 and 0xac.
        bytes += char((extra > 0 ? 0xff80 >> extra : 0) | character.code >> 6 * extra);
        while (extra-- > 0)
            bytes += char(0x80 | (character.code >> 6 * extra & 0x3f));
    }
    return bytes;
}

} // namespace Engine::Ui
