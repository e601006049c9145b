#pragma once

namespace Zor::Test {

/// Registers the log console's template and, under the next build indices, the test scenes.
void RegisterDebugTools();

} // namespace Zor::Test
