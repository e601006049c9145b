/*
 * Reads JSON through light handles, each made of a shared document, a pointer to one value inside
 * it and the path that led there. Parse makes the root handle; indexing and Items derive further
 * ones, and the ReadInto overloads check the kind and range of a value before converting it. A
 * missing member is a null pointer that reads as JSON null, so lookups can be chained and the
 * error comes only when a value is required. Failed checks end in Fail, which puts the source and
 * path into a DataError.
 */
#include "engine/assets/JsonField.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

using nlohmann::json;

// Copying and printing a JSON value recurse, so depth is what could overflow the stack.
constexpr int kDeepestNesting = 64;

// Counts open brackets in the raw text, before any JSON value exists: 64 levels pass and the 65th
// is refused. Surplus closing brackets can take the depth below zero, but such text is not valid
// JSON and the parser rejects it.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString) {
            // Skips the escaped character, so that \" does not end the string and brackets inside
            // strings are never counted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// An absent or null field is reported as missing rather than as the wrong kind, so callers need no
// check of their own first.
void Expect(const JsonField& field, bool holds, std::string_view kind) {
    if (!holds) field.Fail(field.Exists() ? fmt::format("must be {}", kind) : "is missing");
}

template <class Integer>
Integer ReadInteger(const JsonField& field) {
    const json& value = field.Raw();
    Expect(field, value.is_number_integer(), "a whole number");
    // The parser stores non-negative numbers as unsigned, so each sign is compared in its own
    // 64-bit type; one signed read would turn huge values negative. For an int, 3000000000 is out
    // of range, as is -1 for an unsigned target. 1.0 is not a whole number here.
    const bool fits = value.is_number_unsigned() ? std::in_range<Integer>(value.get<std::uint64_t>())
                                                 : std::in_range<Integer>(value.get<std::int64_t>());
    if (!fits) field.Fail("is out of range");
    return value.get<Integer>();
}

std::vector<float> ReadFloats(const JsonField& field, std::size_t count) {
    auto numbers = field.As<std::vector<float>>();
    Expect(field, numbers.size() == count, fmt::format("a list of {} numbers", count));
    return numbers;
}

} // namespace

// Shared by all the fields derived from one parse. They point into `root`, so it must neither move
// nor change while one of them lives.
struct JsonField::Document {
    json root;
    std::string source;
};

JsonField::JsonField(std::shared_ptr<const Document> document, const json* value, std::string path)
    : document(std::move(document)), value(value), path(std::move(path)) {}

JsonField JsonField::Parse(std::string_view text, std::string source) {
    if (NestsTooDeeply(text)) throw DataError(source + ": nested too deeply");
    try {
        auto document = std::make_shared<const Document>(Document{json::parse(text), source});
        // The pointer is taken from the document in its final place on the heap, not from the
        // value that was moved into it.
        return {document, &document->root, ""};
    } catch (const json::exception& error) {
        // The library's messages open with a bracketed id; only what follows the first "] " is
        // kept, up to 200 characters.
        const std::string_view reason = error.what();
        throw DataError(
            fmt::format("{}: not valid JSON ({:.200})", source, reason.substr(reason.find("] ") + 2)));
    }
}

bool JsonField::Exists() const {
    return !Raw().is_null();
}

// Stands a shared null in for a missing value. It is static because a reference to it is handed
// out.
const json& JsonField::Raw() const {
    static const json missing;
    return value ? *value : missing;
}

// A missing field yields another missing one, so field["a"]["b"] is allowed when "a" is absent,
// and reading it reports "a.b is missing". A value that is there but is no object fails at once.
JsonField JsonField::operator[](std::string_view member) const {
    if (Exists()) Expect(*this, value->is_object(), "an object");
    const auto found = Raw().find(member);
    return {document, found == Raw().end() ? nullptr : &*found,
            path.empty() ? std::string(member) : (path + '.').append(member)};
}

std::vector<JsonField> JsonField::Items() const {
    Expect(*this, Raw().is_array(), "a list");
    std::vector<JsonField> items;
    // `value` can be used directly after the check, since a missing field reads as null and has
    // already failed. The same holds in the readers below.
    items.reserve(value->size());
    for (const json& item : *value)
        items.push_back({document, &item, path + '[' + std::to_string(items.size()) + ']'});
    return items;
}

// The library keeps members sorted by name, so this is not the order of the file.
std::vector<std::string> JsonField::Keys() const {
    Expect(*this, Raw().is_object(), "an object");
    std::vector<std::string> keys;
    for (const auto& member : value->items())
        keys.push_back(member.key());
    return keys;
}

void JsonField::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {} {}", document->source, path.empty() ? "the content" : path, problem));
}

// The match is exact. AsEnum casts the index, so `names` must list the enumerators in order from
// 0.
std::size_t JsonField::IndexIn(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return found - names.begin();
}

void JsonField::ReadInto(bool& target) const {
    Expect(*this, Raw().is_boolean(), "true or false");
    target = value->get<bool>();
}

void JsonField::ReadInto(int& target) const {
    target = ReadInteger<int>(*this);
}

void JsonField::ReadInto(std::uint32_t& target) const {
    target = ReadInteger<std::uint32_t>(*this);
}

void JsonField::ReadInto(std::int64_t& target) const {
    target = ReadInteger<std::int64_t>(*this);
}

void JsonField::ReadInto(std::uint64_t& target) const {
    target = ReadInteger<std::uint64_t>(*this);
}

void JsonField::ReadInto(float& target) const {
    const auto number = As<double>();
    // Checked as a double, because converting a value beyond the float range is undefined: 1e39 is
    // a valid double, but floats end near 3.4e38.
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("is out of range");
    target = float(number);
}

void JsonField::ReadInto(double& target) const {
    Expect(*this, Raw().is_number(), "a number");
    target = value->get<double>();
}

void JsonField::ReadInto(std::string& target) const {
    Expect(*this, Raw().is_string(), "a text");
    target = value->get<std::string>();
}

void JsonField::ReadInto(Vector3& target) const {
    const auto numbers = ReadFloats(*this, 3);
    target = {numbers[0], numbers[1], numbers[2]};
}

void JsonField::ReadInto(Quaternion& target) const {
    const auto numbers = ReadFloats(*this, 4);
    // The data puts w last and the constructor takes it first: [0, 0, 0, 1] becomes Quaternion(1,
    // 0, 0, 0), no rotation.
    target = Quaternion(numbers[3], numbers[0], numbers[1], numbers[2]);
}

} // namespace Engine
