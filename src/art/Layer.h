#pragma once

/// The sorting orders of the canvases that cover a scene's own, which is at 0.
namespace Art::Layer {

inline constexpr int kPopup = 100;
inline constexpr int kTransition = 1000;
inline constexpr int kLoadingMask = 2000;
inline constexpr int kNotice = 3000;
/// What the phone itself lays over the app, such as ads: above every canvas of the game.
inline constexpr int kPlatformViews = 40000;

} // namespace Art::Layer
