/*
 * Fits a screen of a limited range of shapes into the window and converts points between the two.
 * SetWindowSize stores the viewport and the full window height per run; sizes, density, safe area
 * and both conversions are worked out from that state at each call, so nothing else needs updating
 * after a resize.
 */
#include "engine/host/Screen.h"

#include "engine/base/PerRun.h"

#include <algorithm>
#include <cmath>

namespace Engine::Screen {
namespace {

constexpr float kDpPerInch = 160;
constexpr float kNarrowest = 9.f / 20;
constexpr float kWidest = 9.f / 16;

struct State {
    int windowHeight = kDefaultHeight;
    Area viewport{0, 0, kDefaultWidth, kDefaultHeight};
    Insets insets;
};

int Pixels(float length) {
    return int(std::lround(length));
}

} // namespace

int Width() {
    return Viewport().width;
}

int Height() {
    return Viewport().height;
}

Vector2 Size() {
    return {Width(), Height()};
}

float Density() {
    return float(Width()) / kWidthDp;
}

float Dpi() {
    return Density() * kDpPerInch;
}

Area SafeArea() {
    const Insets& insets = PerRun<State>().insets;
    const int left = Pixels(insets.left * Density());
    const int bottom = Pixels(insets.bottom * Density());
    return {left, bottom, Width() - left - Pixels(insets.right * Density()),
            Height() - bottom - Pixels(insets.top * Density())};
}

void SetInsets(Insets insets) {
    PerRun<State>().insets = insets;
}

void SetWindowSize(int width, int height) {
    // Even a window of no size gives a 1 by 1 screen, so Density stays above zero.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // A 1000 by 1000 window gives 563 by 1000 at x 218; a 400 by 1000 one gives 400 by 889 at y
    // 55.
    const int screenWidth = std::min(width, Pixels(float(height) * kWidest));
    const int screenHeight = std::min(height, Pixels(float(width) / kNarrowest));

    State& state = PerRun<State>();
    state.windowHeight = height;
    state.viewport = {(width - screenWidth) / 2, (height - screenHeight) / 2, screenWidth, screenHeight};
}

Area Viewport() {
    return PerRun<State>().viewport;
}

Vector2 FromWindow(Vector2 windowPoint) {
    const State& state = PerRun<State>();
    // Window y counts down from the top, so it is flipped over the whole window's height before
    // the viewport's corner is subtracted. ToWindow undoes the two steps in reverse.
    return Vector2(windowPoint.x, float(state.windowHeight) - windowPoint.y) -
           Vector2(state.viewport.x, state.viewport.y);
}

Vector2 ToWindow(Vector2 screenPoint) {
    const State& state = PerRun<State>();
    const Vector2 point = screenPoint + Vector2(state.viewport.x, state.viewport.y);
    return {point.x, float(state.windowHeight) - point.y};
}

} // namespace Engine::Screen
