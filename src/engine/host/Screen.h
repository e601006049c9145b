#pragma once

#include "engine/base/Math.h"

/// The phone-shaped screen, from 9:20 to 9:16, centred in the window. It needs no real window.
/// Screen points are pixels from the screen's bottom left corner. Main thread only.
namespace Engine::Screen {

/// A rectangle of pixels, by its bottom left corner.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Area&) const = default;
};

/// What a notch or a gesture bar takes from each side, in dp.
struct Insets {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
};

inline constexpr int kDefaultWidth = 540;
inline constexpr int kDefaultHeight = 960;
inline constexpr float kWidthDp = 360;

int Width();
int Height();
Vector2 Size();

/// Pixels per dp, and per inch: the screen is `kWidthDp` wide whatever its size in pixels.
float Density();
float Dpi();

/// The part that nothing covers: all of the screen until insets are set.
Area SafeArea();
void SetInsets(Insets insets);

/// Fits the screen into a window of that many pixels.
void SetWindowSize(int width, int height);
/// Where the screen lies in the window.
Area Viewport();

/// Converts from and to window pixels counted from the top left.
Vector2 FromWindow(Vector2 windowPoint);
Vector2 ToWindow(Vector2 screenPoint);

} // namespace Engine::Screen
