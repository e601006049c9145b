#pragma once

namespace Zor {

/// Registers the templates of the transition overlay and of the rate popup.
void RegisterShellResources();

} // namespace Zor
