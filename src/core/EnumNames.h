#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Zor::Core::Data {

/// The names of an enumeration's values, under which they are stored and logged.
struct EnumNames {
    struct Entry {
        std::int64_t value;
        std::string_view name;
    };

    std::span<const Entry> entries;
    /// Whether the values are bits that combine.
    bool flags = false;

    /// The name; for combined flags the names joined by ", "; otherwise the number.
    std::string Format(std::int64_t value) const;
    /// The reverse. Throws `DataError` for an unknown name.
    std::int64_t Parse(std::string_view text) const;
};

} // namespace Zor::Core::Data
