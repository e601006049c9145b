#pragma once

#include "engine/scene/Node.h"

/// The cheat panels: a button at the screen's edge opens each, and only while cheats are on.
namespace Zor {

/// Each adds its panel and the frame counter to a scene that has been built, if cheats are on.
void AddHomeCheats(Engine::Node& scene);
void AddLevelCheats(Engine::Node& scene);

} // namespace Zor
