#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// A colour in bytes: red, green, blue and straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color) {
        const Color scaled = glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f;
        return {std::uint8_t(scaled.r), std::uint8_t(scaled.g), std::uint8_t(scaled.b),
                std::uint8_t(scaled.a)};
    }
    Color ToColor() const { return Color(r, g, b, a) / 255.f; }

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace Engine
