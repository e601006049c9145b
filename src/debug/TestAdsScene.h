#pragma once

#include "engine/scene/Node.h"

namespace Zor::Test {

/// The ad test panel: a tab of buttons for the manager, for each network and for the rest, the place
/// of a medium rectangle, and the native views.
void BuildTestAdsScene(Engine::Node& scene);

} // namespace Zor::Test
