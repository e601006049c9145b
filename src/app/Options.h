#pragma once

#include "engine/host/Runtime.h"
#include "engine/host/Window.h"

namespace App {

enum class Program { Game, Driver };

/// What the command line asks for.
struct Options {
    Engine::RuntimeOptions runtime;
    std::optional<Engine::Window::Size> size;
    /// A build index or a name.
    std::string scene = "0";
    /// The driver's only: the level to store before the start.
    std::optional<int> level;
};

/// All of a `main`: reads the command line, claims the data folder and calls `run`. A bad option
/// prints the usage, and an exception one line; both give a status other than 0.
int Main(Program program, int argc, char** argv, const std::function<void(const Options&)>& run);

} // namespace App
