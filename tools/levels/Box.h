#pragma once

#include "engine/base/Math.h"

#include <array>

namespace Tovrin::Parkora::Levels {

using Engine::Vector2;

/// A quarter turn clockwise, seen from above.
inline Vector2 RightOf(Vector2 heading) {
    return {heading.y, -heading.x};
}

/// A rectangle on the ground, in world (x, z), at any angle.
struct Box {
    Vector2 center;
    Vector2 heading{0, 1}; ///< Along the length; of length 1.
    float width = 0;
    float length = 0;

    std::array<Vector2, 4> Corners() const;
    /// How far the box reaches from its centre along the unit vector `axis`.
    float Reach(Vector2 axis) const;
    bool Overlaps(const Box& other) const;

    /// Larger by `margin` on every side.
    Box Grown(float margin) const { return {center, heading, width + 2 * margin, length + 2 * margin}; }
    /// The ground that the box covers while it moves `distance` along its heading.
    Box Swept(float distance) const {
        return {center + heading * (distance / 2), heading, width, length + distance};
    }
};

} // namespace Tovrin::Parkora::Levels
