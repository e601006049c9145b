#pragma once

#include "engine/audio/Mixer.h"

/// The link between the sources and whatever plays their sound. Until something connects, sources
/// only keep time, and no clip is ever made. Main thread only.
namespace Engine::Audio {

/// From now on, sources play into the mixer that this answers; it pauses with the application
/// and lasts for the run. The caller draws the samples from it.
Mixer& Connect();

/// Nothing until `Connect`.
Mixer* Output();

/// Has the clip made in the background, after those asked for before, if anything is connected.
void Prepare(const Clip& clip);

} // namespace Engine::Audio
