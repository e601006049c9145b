#pragma once

#include "game/data/Tables.h"
#include "levels/Lot.h"

/// What a level must be to ship. Faults are given in words; none means that it passes.
namespace Tovrin::Parkora::Levels {

using Faults = std::vector<std::string>;

/// Up to here a level is won whatever the careless player taps.
inline constexpr int kLastSafeLevel = 5;
/// The most that the careless player may win of a hard level.
inline constexpr float kHardWinRate = 0.25f;

/// Cars that overlap, leave the car park, graze, stand in a lane, hide, or drive through a tunnel.
Faults LayoutFaults(const Lot& lot);

/// Every fault of record `level`, also at the smaller scale of its return after the last level.
Faults CheckLevel(const LevelData& levels, const TutorialData& tutorials, int level);

/// Record `level` as a puzzle, with its tutorial's first tap. Throws for a record that is not sound.
Puzzle PuzzleOf(const LevelData& levels, const TutorialData& tutorials, int level);

} // namespace Tovrin::Parkora::Levels
