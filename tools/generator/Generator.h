#pragma once

#include "game/data/LevelData.h"
#include "game/data/Tables.h"

namespace Tovrin::Parkora::Levels {

struct Generated {
    LevelInfo info;
    TutorialInfor tutorial; ///< Null for most levels.
    LevelViewInfo reward;
};

/// Makes a level from its recipe; the same one every time. Throws when the recipe cannot be met.
/// Any thread.
Generated Generate(int level);

} // namespace Tovrin::Parkora::Levels
