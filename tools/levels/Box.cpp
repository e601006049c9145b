/*
 * Tests rectangles at any angle for overlap, by looking for an edge direction of either box along
 * which the two lie apart.
 */
#include "levels/Box.h"

namespace Tovrin::Parkora::Levels {

std::array<Vector2, 4> Box::Corners() const {
    const Vector2 along = heading * (length / 2);
    const Vector2 across = RightOf(heading) * (width / 2);
    return {center + along + across, center + along - across, center - along - across,
            center - along + across};
}

float Box::Reach(Vector2 axis) const {
    return (std::abs(glm::dot(heading, axis)) * length + std::abs(glm::dot(RightOf(heading), axis)) * width) /
           2;
}

bool Box::Overlaps(const Box& other) const {
    // The centres must be at least both reaches apart along one axis, so boxes that just touch do
    // not overlap.
    for (const Vector2& axis : {RightOf(heading), heading, RightOf(other.heading), other.heading})
        if (std::abs(glm::dot(other.center - center, axis)) >= Reach(axis) + other.Reach(axis)) return false;
    return true;
}

} // namespace Tovrin::Parkora::Levels
