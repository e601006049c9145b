#pragma once

#include <optional>
#include <string>

/// What the interfaces of the ad networks have in common.
namespace Services {

struct AdError {
    int code = 0;
    std::string message;
};

/// The SDKs may report a failure without saying which.
using OptionalAdError = const std::optional<AdError>&;

enum class ScreenEdge { Top, Bottom };

} // namespace Services
