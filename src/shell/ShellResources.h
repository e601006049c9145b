#pragma once

namespace Zor {

/// Registers the templates of the transition overlay, the rate popup and the tutorial masks.
void RegisterShellResources();

} // namespace Zor
