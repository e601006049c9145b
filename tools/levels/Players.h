#pragma once

#include "levels/Rules.h"

#include <optional>

/// Two simulated players. Both use the four open slots and nothing else, and repeat exactly.
namespace Tovrin::Parkora::Levels {

inline constexpr int kCarelessTries = 1000;

/// The taps of a thoughtful player who plans with what is on screen and never takes a tap back;
/// nothing when that player loses.
std::optional<std::vector<int>> SolveFairly(const Puzzle& puzzle);

/// The share of `tries` won by a player who taps a free car of the head passenger's colour if there
/// is one, and else any free car.
float CarelessWinRate(const Puzzle& puzzle, int tries = kCarelessTries);

/// Tries every choice of the careless player, so it suits small levels only.
bool CarelessAlwaysWins(const Puzzle& puzzle);

} // namespace Tovrin::Parkora::Levels
