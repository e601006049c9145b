#pragma once

#include "engine/base/Signal.h"

/// How a stand-in answers later. The delays are seconds of real time, and also run while the game
/// is paused. An answer comes at the start of a later frame, and never after the quit. Call these
/// on the main thread.
namespace Services::Local {

/// Runs `answer` on the main thread.
void After(double seconds, Engine::Action answer);

/// Runs `answer` on another thread. On a simulated clock the frame waits for it, so runs repeat.
void AfterOnWorker(double seconds, Engine::Action answer);

} // namespace Services::Local
