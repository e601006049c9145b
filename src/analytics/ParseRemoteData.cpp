/*
 * Parses a remote text once, in the constructor, into all its readings, so that the getters only
 * return fields. The number readings must use up the whole trimmed text.
 */
#include "analytics/ParseRemoteData.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Zor {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    // For text that is all white space the search gives npos, which min cuts to the size, so the
    // result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

template <class Number>
Number ParseOrZero(std::string_view text) {
    // from_chars takes no leading plus. "+-5" keeps its plus and so reads as 0.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

std::string WithoutGroupSeparators(std::string_view text) {
    const std::size_t wholeEnd = text.find_first_of(".eE");
    const std::size_t firstDigit = text.find_first_of("0123456789");
    std::string plain;
    // "1,234.5" becomes "1234.5", but "1.234,5" keeps its comma and then reads as 0.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != ',' || i < firstDigit || i > wholeEnd) plain += text[i];
    return plain;
}

} // namespace

ParseRemoteData::ParseRemoteData(std::string text) : stringValue(std::move(text)) {
    const std::string_view trimmed = Trimmed(stringValue);
    booleanValue = std::ranges::equal(trimmed, std::string_view("true"), {},
                                      [](unsigned char c) { return std::tolower(c); });
    doubleValue = ParseOrZero<double>(WithoutGroupSeparators(trimmed));
    longValue = ParseOrZero<std::int64_t>(trimmed);
}

} // namespace Zor
