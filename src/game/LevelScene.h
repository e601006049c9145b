#pragma once

#include "engine/scene/Node.h"
#include "game/Parkora.h"

namespace Tovrin::Parkora {

/// Adds everything of a level but its HUD: the stage, the camera, the managers and the effects.
/// The stored level starts with the scene, except inside the level tool.
void BuildLevel(Node& scene);

/// Registers the puzzle's templates.
void RegisterGameResources();

} // namespace Tovrin::Parkora
