/*
 * Converts between degree angles, quaternions and direction vectors, and carries boxes through
 * matrices. Euler multiplies three axis turns and ToEuler reads them back from the rotated axes,
 * so a change of turn order in one needs the same in the other. LookRotation recognises an
 * unusable direction by the zero vector that Normalized returns.
 */
#include "engine/base/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Engine {
namespace {

constexpr float kTiny = 1e-5f;

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    if (degrees >= 0) return degrees;
    // Rounding noise such as -0.0005 becomes 0 instead of jumping to 359.9995, while -90 becomes
    // 270.
    return degrees > -1e-3f ? 0 : degrees + 360;
}

} // namespace

Quaternion Euler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = WrapDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn; it is all given to the yaw.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3()) return {};
    Vector3 right = Normalized(glm::cross(up, forward));
    // An `up` that is zero or parallel to `forward` gives no right axis, so a world axis well away
    // from `forward` stands in: looking along +y, that is +z.
    if (right == Vector3())
        right = Normalized(glm::cross(std::abs(forward.z) < 0.9f ? kForward : kUp, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Vector3 Normalized(Vector3 v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : Vector3();
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 becomes 20. A difference of 540 comes out as -180,
    // which the next line moves to the included end of the range.
    const float delta = std::remainder(to - from, 360.f);
    return delta == -180 ? 180 : delta;
}

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Bounds Bounds::Transformed(const Matrix& transform) const {
    Bounds result{transform * glm::vec4(center, 1), {}};
    // Adding the absolute columns, each scaled by its extent, reaches the farthest corner on every
    // axis without visiting all eight. The matrix must be affine, as w is dropped.
    for (int axis = 0; axis < 3; ++axis)
        result.extents += glm::abs(Vector3(transform[axis])) * extents[axis];
    return result;
}

} // namespace Engine
