#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Zor::Api::Analytics {

/// The exact type matters: each service converts by its own rules.
using Value = std::variant<std::string, std::int32_t, std::int64_t, std::uint64_t, bool, float, double>;

/// Texts as they are, "True" or "False", and numbers in decimal notation without an exponent.
std::string ToText(const Value& value);

/// The parameters of one event, in the order in which they were added.
class ParameterBuilder {
public:
    template <class T>
    using Map = std::vector<std::pair<std::string, T>>;

    static ParameterBuilder Create() { return {}; }
    static ParameterBuilder Create(std::string_view paraName, std::optional<Value> paraValue);

    /// Changes nothing for an empty name, an absent value or a name that is already there.
    ParameterBuilder& Add(std::string_view parameterName, std::optional<Value> parameterValue);

    /// The set's own map.
    Map<Value>& BuildDictObject() { return parameters; }
    const Map<Value>& BuildDictObject() const { return parameters; }
    Map<std::string> BuildDictString() const;

    /// "(placement=home), (errormsg=timeout)"
    std::string ToString() const;

private:
    Map<Value> parameters;
};

/// An event may have no set at all, which some services tell from an empty one.
using OptionalParameters = std::optional<ParameterBuilder>;

} // namespace Zor::Api::Analytics
