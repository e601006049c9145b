#pragma once

/// The sorting orders of the canvases that cover a scene's own, which is at 0.
namespace Art::Layer {

inline constexpr int kPopup = 100;
inline constexpr int kTransition = 1000;
inline constexpr int kLoadingMask = 2000;
inline constexpr int kNotice = 3000;

} // namespace Art::Layer
