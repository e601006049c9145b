/*
 * Collects an event's parameters as pairs in a plain list, which keeps their order. Add walks the
 * list to compare names, and both text forms pass each value through ToText.
 */
#include "analytics/ParameterBuilder.h"

#include <algorithm>
#include <charconv>
#include <concepts>

namespace Zor::Api::Analytics {
namespace {

struct TextForm {
    std::string operator()(const std::string& text) const { return text; }
    // bool is an integral type too, but this plain overload wins over the template below, so a
    // flag doesn't come out as 1.
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(std::integral auto number) const { return std::to_string(number); }

    std::string operator()(std::floating_point auto number) const {
        char digits[400]; // The longest double without an exponent takes 327.
        // Without a precision, to_chars writes the shortest digits that read back as the same
        // number of the same type: 0.1f gives 0.1, not 0.10000000149011612.
        return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
    }
};

} // namespace

std::string ToText(const Value& value) {
    return std::visit(TextForm(), value);
}

ParameterBuilder ParameterBuilder::Create(std::string_view paraName, std::optional<Value> paraValue) {
    return Create().Add(paraName, std::move(paraValue));
}

ParameterBuilder& ParameterBuilder::Add(std::string_view parameterName, std::optional<Value> parameterValue) {
    const auto sameName = [&](const auto& parameter) { return parameter.first == parameterName; };
    // The first value of a name stays: adding level=1 and then level=2 leaves 1.
    if (!parameterName.empty() && parameterValue && std::ranges::none_of(parameters, sameName))
        parameters.emplace_back(parameterName, std::move(*parameterValue));
    return *this;
}

ParameterBuilder::Map<std::string> ParameterBuilder::BuildDictString() const {
    Map<std::string> texts;
    for (const auto& [name, value] : parameters)
        texts.emplace_back(name, ToText(value));
    return texts;
}

std::string ParameterBuilder::ToString() const {
    std::string text;
    for (const auto& [name, value] : parameters)
        text += (text.empty() ? "(" : ", (") + name + '=' + ToText(value) + ')';
    return text;
}

} // namespace Zor::Api::Analytics
