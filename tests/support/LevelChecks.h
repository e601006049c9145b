#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Testing {

/// Watches a running level, frame by frame, for what must hold whatever the player does.
class LevelChecks {
public:
    /// Fails if the committed count is untrue, if a colour's passengers do not match its seats,
    /// if two resting cars overlap, or if the level has been stuck for three seconds.
    testing::AssertionResult AfterFrame();

private:
    std::optional<double> stuckSince;
};

} // namespace Testing
