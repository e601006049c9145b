/*
 * Reads and writes JSON without losing digits that a double cannot carry. `Parse` drives `Reader`,
 * which builds the tree event by event and stops at the first handler that returns false; `Write`
 * walks the tree and puts the held digits back as they were.
 */
#include "korvane/store/JsonUtil.h"

#include <array>
#include <charconv>

// A number that a double would change is held as its digits in a binary value, a kind that JSON
// text itself never produces.
namespace Korvane::JsonUtil {
namespace {

/// Values are copied and written by recursion, and ordered members are found by a linear search.
constexpr std::size_t kMaxDepth = 64;
// The 2000th member is still accepted and the next key is refused; arrays have no such limit.
constexpr std::size_t kMaxMembers = 2000;

class Reader final : public nlohmann::json_sax<Json> {
public:
    explicit Reader(Json& root) : root(root) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(Json::binary_t&) override { return false; }
    bool number_float(double value, const std::string& digits) override {
        // "96.3" is written back the same and stays a double. "1.50" would come back as "1.5", so
        // its digits are kept; so are those of a whole number too large for 64 bits.
        return Put(Json(value).dump() == digits ? Json(value) : Number(digits));
    }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& value) override {
        name = std::move(value);
        return open.back()->size() < kMaxMembers;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    Json& NextPlace() {
        if (open.empty()) return root;
        // An array grows by one, while an object uses the last key read; a repeated key overwrites
        // the earlier value.
        return open.back()->is_array() ? open.back()->emplace_back() : (*open.back())[name];
    }

    bool Put(Json value) {
        NextPlace() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        // The place is found before the push, while the parent is still the innermost container.
        // Only the innermost one grows, so the pointers to the outer ones stay valid.
        open.push_back(&(NextPlace() = std::move(container)));
        return open.size() <= kMaxDepth;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    Json& root;
    std::vector<Json*> open;
    std::string name;
};

void Append(std::string& out, const Json& json) {
    if (json.is_binary()) {
        // The library's own dump would write a binary value as an object of bytes, which is why
        // containers are walked here instead of being dumped whole.
        out.append(json.get_binary().begin(), json.get_binary().end());
    } else if (json.is_structured()) {
        out += json.is_object() ? '{' : '[';
        for (auto item = json.begin(); item != json.end(); ++item) {
            if (item != json.begin()) out += ',';
            if (json.is_object()) {
                // The key turns into a JSON string, so the last branch quotes and escapes it.
                Append(out, item.key());
                out += ':';
            }
            Append(out, *item);
        }
        out += json.is_object() ? '}' : ']';
    } else {
        out += json.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

} // namespace

Json Parse(std::string_view text) {
    Json json;
    Reader reader(json);
    // A syntax error and a refused depth or width both end as false, and so give the same
    // exception.
    Expect(Json::sax_parse(text, &reader), "well-formed JSON of a sensible size");
    return json;
}

std::string Write(const Json& json) {
    std::string text;
    Append(text, json);
    return text;
}

Json Number(const std::string& digits) {
    return Json::binary(std::vector<std::uint8_t>(digits.begin(), digits.end()));
}

std::string DigitsOf(const Json& number) {
    Expect(number.is_number() || number.is_binary(), "a number");
    return Write(number);
}

double Widen(float value) {
    std::array<char, 32> digits;
    double wide = value;
    // `to_chars` writes the shortest text that reads back as the same float, so 0.1f passes
    // through "0.1".
    std::from_chars(digits.begin(), std::to_chars(digits.begin(), digits.end(), value).ptr, wide);
    return wide;
}

const Json& Member(const Json& object, const std::string& name) {
    // Static, so that the reference outlives the call. A found member's reference lasts only as
    // long as `object` stays unchanged.
    static const Json kNull;
    const auto found = object.find(name);
    return found == object.end() ? kNull : *found;
}

void Expect(bool fits, const char* what) {
    if (!fits) throw KSdkException(std::string("Expected ") + what);
}

} // namespace Korvane::JsonUtil
