#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x to the right, y up, +z away from the player. Angles are degrees.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

/// Red, green, blue and straight alpha, each from 0 to 1.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

/// The colour written as 0xRRGGBB.
constexpr Color Rgb(unsigned hex, float alpha = 1) {
    return {float(hex >> 16 & 0xff) / 255, float(hex >> 8 & 0xff) / 255, float(hex & 0xff) / 255, alpha};
}

/// Turns about z, then x, then y. A yaw (y) of 90 turns +z into +x.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

/// The inverse of `Euler`; each angle lies in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);

/// The rotation whose forward axis is `forward`; no rotation for the zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

/// `v` at length 1, or the zero vector when it is too short to have a direction.
Vector3 Normalized(Vector3 v);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

bool IsFinite(Vector3 v);

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 extents; ///< Half the size.

    /// The axis-aligned box around this one after `transform`.
    Bounds Transformed(const Matrix& transform) const;
};

struct Ray {
    Vector3 origin;
    Vector3 direction; ///< Of length 1.
};

} // namespace Engine
