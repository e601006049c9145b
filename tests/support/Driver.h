#pragma once

#include "engine/base/Math.h"
#include "engine/host/Runtime.h"

#include <nlohmann/json.hpp>

namespace Testing {

using Json = nlohmann::json;

/// Every driven run starts at the same moment, so that runs repeat.
inline constexpr Engine::Time::WallTime kSimulatedWallStart =
    std::chrono::sys_days(std::chrono::year(2025) / 3 / 10) + std::chrono::hours(12);

/// Carries out the commands of `parkora-drive` (see docs/driver.md) on a started game.
class Driver {
public:
    explicit Driver(Engine::Runtime& runtime) : runtime(runtime) {}

    /// Answers one line; a bad one with {"error": "..."}.
    Json Run(std::string_view line);

    /// A screen point as the commands give and take it: [x, y] from the window's top left.
    static Json PointJson(Engine::Vector2 screenPoint);

private:
    Json Execute(const std::string& command, const std::string& arguments);
    void RunFrames(long count);
    void Tap(Engine::Vector2 windowPoint);
    Json Measure(long frames);

    Engine::Runtime& runtime;
};

/// The answer to `state`.
Json DescribeState();

} // namespace Testing
