#pragma once

#include "game/data/LevelData.h"
#include "game/data/Tables.h"

/// The tables as JSON for people: one car, tunnel or row to a line, so that a change is a short diff.
namespace Tovrin::Parkora::Levels {

std::string ToText(const LevelInfo& level);
std::string ToText(const LevelData& levels);
std::string ToText(const TutorialData& tutorials);
std::string ToText(const LevelDataView& rewards);

} // namespace Tovrin::Parkora::Levels
