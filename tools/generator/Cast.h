#pragma once

#include "levels/Dice.h"
#include "levels/Rules.h"

namespace Tovrin::Parkora::Levels {

struct Difficulty {
    int colors = 0;
    /// How often the careless player should win; 1 means whatever it taps.
    float carelessWinRate = 1;
    /// The most cars whose passengers mingle in the queue.
    int mingling = 1;
};

/// Colours the cars of a lot that can be cleared, and lines up their passengers, so that the fair
/// solver wins and the careless player wins as often as asked. False when this try found no such way.
bool Cast(Puzzle& puzzle, const Difficulty& difficulty, Dice& dice);

} // namespace Tovrin::Parkora::Levels
