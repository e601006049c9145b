#pragma once

#include "engine/render/Bitmap.h"

#include <optional>
#include <string>

struct SDL_Window;

/// The one window and its OpenGL ES 3 context, which last until the run ends. Opening throws
/// `std::runtime_error` with one line for the user when there is no display or no such context.
namespace Engine::Window {

struct Size {
    int width = 0;
    int height = 0;
};

struct Options {
    std::string title;
    Bitmap icon;
    /// Without one, the screen's default size, or as much of it as the display has room for.
    std::optional<Size> size;
};

void Open(const Options& options);

/// A context alone, which needs no display and leaves the screen's size as it is.
void OpenOffscreen();

bool IsOpen();

/// For the host's own use.
SDL_Window* Native();

} // namespace Engine::Window
