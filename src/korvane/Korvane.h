#pragma once

namespace Korvane {

/// Registers the SDK's start-up hooks, its steps and services, and its popup. It then starts by
/// itself with the runtime.
void RegisterSdk();

} // namespace Korvane
