#pragma once

#include "engine/audio/AudioClip.h"

#include <string_view>

/// The game's clips. Asking for one costs nothing, and gives the same clip throughout a run.
namespace Art::Sounds {

/// An effect by the name that the sound table knows it by; empty for an unknown name.
Engine::Clip Find(std::string_view name);

/// The background music, a seamless loop.
Engine::Clip Music();

} // namespace Art::Sounds
