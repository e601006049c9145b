#pragma once

#include "generator/Cast.h"
#include "generator/Patterns.h"

/// The plan of the shipped levels: what each looks like, how hard it is and what it pays.
namespace Tovrin::Parkora::Levels {

inline constexpr int kLevelCount = 100;

struct Recipe {
    /// The cars of a level that is laid out by hand; then there is no pattern.
    std::vector<Bay> byHand;
    std::string_view pattern;
    Plot plot;
    int tunnels = 0;
    int longestLine = 0;
    float tangle = 0;
    Difficulty difficulty;
    bool isHard = false;
    int coinReward = 0;
    std::vector<std::string> tutorial;
    std::uint32_t seed = 0;
};

Recipe RecipeOf(int level);

} // namespace Tovrin::Parkora::Levels
