#pragma once

#include <cstdint>
#include <string>

namespace Zor {

/// One remote value in each of its readings. White space around the text is ignored, and a
/// reading that fails is false or 0.
class ParseRemoteData {
public:
    explicit ParseRemoteData(std::string text);

    /// True only for "true", in any letter case.
    bool BooleanValue() const { return booleanValue; }
    /// With a point before the fraction; commas may group the digits before it.
    double DoubleValue() const { return doubleValue; }
    std::int64_t LongValue() const { return longValue; }
    const std::string& StringValue() const { return stringValue; }

private:
    bool booleanValue = false;
    double doubleValue = 0;
    std::int64_t longValue = 0;
    std::string stringValue;
};

} // namespace Zor
