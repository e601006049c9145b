#pragma once

#include "art/Cars.h"
#include "game/data/Vocabulary.h"

/// The measurements that the scene and the levels must agree on, in world units.
namespace Tovrin::Parkora::Geometry {

inline Art::CarSize SizeOf(CarType type) {
    return Art::CarSize(type);
}

/// A car's collision volume is its mesh's box, shifted and made smaller by these, in its own
/// space. The body in the car park is shifted alike, so what looks blocked is blocked.
inline constexpr Vector3 kCarBoxShift{-0.25f, -0.15f, 0.25f};
inline constexpr float kCarBoxShrink = 0.25f;

constexpr float CarScale(int level) {
    return level <= 8 ? 1 : level <= 11 ? 0.85f : 0.75f;
}

/// The first levels enlarge the whole car park about the origin: the cars and their positions.
constexpr Vector3 CarParkScale(int level) {
    return level <= 6 ? Vector3(1.3f, 1.2f, 1.3f) : Vector3(1, 1, 1);
}

/// Where cars may rest.
inline constexpr float kLotHalfWidth = 6.4f;
inline constexpr float kLotBottom = -7.2f;
inline constexpr float kLotTop = 7.5f;

/// The inner faces of the edges. A side edge turns a car, about its pivot, to drive along +z; the
/// bottom edge turns it towards the nearer side; the parking entry hands it to a slot.
inline constexpr float kSideEdge = 8.6f;
inline constexpr float kBottomEdge = -9.6f;
inline constexpr float kParkingEntry = 10;

/// A tunnel is turned like the cars of its line, so its mouth opens along its -z. Its body is
/// `Art::kTunnelSize` at this scale, and has no collision volume.
inline constexpr float kTunnelScale = 0.8f;

/// Where a released car's pivot comes to rest, in the tunnel's unscaled space. It centres a car
/// of scale 0.75 on the mouth; the longest one keeps its tail inside.
inline constexpr Vector3 kTunnelMouth{0.1875f, 0, -2};

} // namespace Tovrin::Parkora::Geometry
