#include "core/EnumNames.h"

#include "engine/assets/JsonField.h"

#include <algorithm>
#include <charconv>

namespace Zor::Core::Data {

std::string EnumNames::Format(std::int64_t value) const {
    if (const auto exact = std::ranges::find(entries, value, &Entry::value); exact != entries.end())
        return std::string(exact->name);

    std::string joined;
    std::int64_t unnamed = value;
    for (const Entry& entry : entries) {
        if (!flags || entry.value == 0 || (unnamed & entry.value) != entry.value) continue;
        joined.append(joined.empty() ? "" : ", ").append(entry.name);
        unnamed &= ~entry.value;
    }
    return unnamed == 0 && !joined.empty() ? joined : std::to_string(value);
}

std::int64_t EnumNames::Parse(std::string_view text) const {
    if (const std::size_t comma = text.find(", "); comma != std::string_view::npos)
        return Parse(text.substr(0, comma)) | Parse(text.substr(comma + 2));
    if (const auto named = std::ranges::find(entries, text, &Entry::name); named != entries.end())
        return named->value;

    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end())
        throw Engine::DataError("'" + std::string(text) + "' names no value of the enumeration");
    return value;
}

} // namespace Zor::Core::Data
