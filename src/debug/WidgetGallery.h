#pragma once

#include "engine/scene/Node.h"

namespace Zor::Test {

/// The scene that shows every widget and icon, and the demo HUD.
void BuildWidgetGallery(Engine::Node& scene);

} // namespace Zor::Test
