#pragma once

#include "engine/scene/Node.h"

namespace Zor::Test {

/// Fills `screen` with every widget and icon, and with buttons for the demo HUD and for `showMore`.
void AddWidgetGallery(Engine::Node& screen, Engine::Action showMore);

} // namespace Zor::Test
