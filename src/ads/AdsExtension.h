#pragma once

#include "engine/host/Screen.h"

/// Between pixels and density-independent units.
namespace Zor::Api::Ads::AdsExtension {

inline constexpr float kBaseDpi = 160;

/// The screen's dots per inch. One that reports none counts as one pixel to the dp.
inline float Dpi() {
    return Engine::Screen::Dpi() > 0 ? Engine::Screen::Dpi() : kBaseDpi;
}

inline float ToDp(float pixels) {
    return pixels * kBaseDpi / Dpi();
}

/// These two cut the fraction off.
inline int DpToPixel(float dp) {
    return int(Dpi() * dp / kBaseDpi);
}
inline int PixelToDp(float pixel) {
    return int(ToDp(pixel));
}

/// What the height in dp of a smart or adaptive banner is multiplied by for the layout.
inline float BannerHeightRatio() {
    const float density = Dpi() / kBaseDpi;
    const float factor = density <= 2 ? glm::mix(1.3f, 2.f, glm::clamp(2 - density, 0.f, 1.f))
                                      : glm::mix(1.3f, 0.73f, glm::clamp(density - 2, 0.f, 1.f));
    return density * factor;
}

} // namespace Zor::Api::Ads::AdsExtension
