#pragma once

#include <string_view>

namespace Engine {
class Runtime;
}

namespace App {

/// Registers every template, start-up hook and scene with the run that has just been made.
void RegisterGame();

/// Registers the game and starts it in `scene`, a build index or a name. Throws
/// `std::runtime_error` for a scene that does not exist.
void StartGame(Engine::Runtime& runtime, std::string_view scene = "0");

} // namespace App
