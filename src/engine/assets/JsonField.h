#pragma once

#include "engine/base/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Malformed data. The message names the file and the field.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A place in a JSON document, which may hold nothing. Reading the wrong kind of value throws a
/// `DataError`. A record type is readable when it has a member `void Read(const JsonField&)`.
class JsonField {
public:
    /// Parses `text`, refusing absurd nesting. `source` names it in errors.
    static JsonField Parse(std::string_view text, std::string source);

    /// False for a missing member and for null.
    bool Exists() const;

    JsonField operator[](std::string_view member) const;
    std::vector<JsonField> Items() const;
    std::vector<std::string> Keys() const;

    template <class T>
    T As() const {
        T value{};
        ReadInto(value);
        return value;
    }

    /// Reads a field that must be there.
    template <class T>
    void Require(T& target) const {
        ReadInto(target);
    }

    /// Reads a field that may be missing, in which case `target` keeps its value.
    template <class T>
    void Optional(T& target) const {
        if (Exists()) ReadInto(target);
    }

    /// Reads a text that must be one of `names`, and gives the enumerator at that position.
    template <class Enum>
    Enum AsEnum(std::span<const std::string_view> names) const {
        return static_cast<Enum>(IndexIn(names));
    }

    [[noreturn]] void Fail(std::string_view problem) const;

    /// The value itself, null when missing.
    const nlohmann::json& Raw() const;

private:
    struct Document;

    JsonField(std::shared_ptr<const Document> document, const nlohmann::json* value, std::string path);

    std::size_t IndexIn(std::span<const std::string_view> names) const;

    void ReadInto(bool& target) const;
    void ReadInto(int& target) const;
    void ReadInto(std::uint32_t& target) const;
    void ReadInto(std::int64_t& target) const;
    void ReadInto(std::uint64_t& target) const;
    void ReadInto(float& target) const;
    void ReadInto(double& target) const;
    void ReadInto(std::string& target) const;
    void ReadInto(Vector3& target) const;    ///< [x, y, z]
    void ReadInto(Quaternion& target) const; ///< [x, y, z, w]

    template <class T>
    void ReadInto(std::vector<T>& target) const {
        target.clear();
        for (const JsonField& item : Items())
            target.push_back(item.As<T>());
    }

    template <class Record>
    void ReadInto(Record& target) const {
        if (!Exists()) Fail("is missing");
        target.Read(*this);
    }

    std::shared_ptr<const Document> document;
    const nlohmann::json* value;
    std::string path;
};

} // namespace Engine
