#pragma once

#include "engine/scene/Node.h"

namespace Zor::Test {

/// Fills `screen` with buttons for the tutorial masks, the screens that no flow of the game opens and
/// the helpers that have no look of their own, and `stage` with the things that a 3D mask points at.
/// The screens it opens go on `canvas`.
void AddExtras(Engine::Node& canvas, Engine::Node& screen, Engine::Node& stage, Engine::Action goBack);

} // namespace Zor::Test
