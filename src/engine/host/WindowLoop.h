#pragma once

namespace Engine {

class Runtime;

/// Runs and shows frames in the open window, at the target frame rate, until it is closed, a
/// SIGINT or SIGTERM comes, or the game asks to quit.
void RunInWindow(Runtime& runtime);

} // namespace Engine
