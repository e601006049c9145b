#pragma once

/// The sound device. Main thread only.
namespace Engine::Speaker {

/// Plays the run's sound until the quit. Without a device it logs one warning, and the run is silent.
void Open();

} // namespace Engine::Speaker
