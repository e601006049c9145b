#pragma once

#include "engine/scene/Node.h"

namespace Zor::Test {

/// The core test panel: scene loads, the test events and the pool toggles. Its `TestCoreDontDestroy`
/// turns cheats and the full log on for the rest of the run.
void BuildTestCoreScene(Engine::Node& scene);

} // namespace Zor::Test
