#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Gl.h"

/// Draws frames: the main camera's view of the world with multisampling, then the UI over it.
/// With no window open, the first use opens one that needs no display. Main thread only.
namespace Engine::Renderer {

/// Draws into the renderer's own picture of the screen, and tells what that took.
Gl::Stats DrawFrame();

/// Waits until everything drawn so far is complete.
void Finish();

/// Draws a frame and returns its pixels.
Bitmap Screenshot();

/// Copies the last frame to the window, between plain bars. The host then swaps.
void CopyToWindow();

} // namespace Engine::Renderer
