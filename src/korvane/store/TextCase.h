#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// UTF-8 text as the user's language sees it.
namespace Korvane::TextCase {

/// Every letter in lower case, by the user's locale, or by Unicode's own rules when that locale is
/// not a UTF-8 one. A byte that is not UTF-8 stays as it is.
std::string Lower(std::string_view utf8);

/// How many UTF-16 units the text takes: one for each character, two above U+FFFF.
std::size_t Utf16Length(std::string_view utf8);

} // namespace Korvane::TextCase
