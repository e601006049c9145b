#pragma once

#include "art/Models.h"

/// The three cars. The nose points along -z. Both bodies have three parts: trim, glass and paint.
/// The first two carry their colours in the mesh, so their materials are white and alike; the last
/// takes a `PaintTexture`.
namespace Art {

enum class CarSize { Small, Medium, Large };

inline constexpr float kCarWidth = 1.3f;
inline constexpr float kCarHeight = 1.25f;

/// 2.2, 2.9 and 4.0 long, with 4, 6 and 10 seats.
float CarLength(CarSize size);
int CarSeatCount(CarSize size);

/// Its bounds are exactly the car's width, height and length.
MeshPtr ClosedCarMesh(CarSize size);
MeshPtr OpenCarMesh(CarSize size);
/// The arrow on the closed body's roof, in that body's space.
MeshPtr CarArrowMesh(CarSize size);
/// For `AddShadow`.
MeshPtr CarShadowMesh(CarSize size);

/// Where the passengers' nodes go in the open body, front row first.
std::vector<Vector3> CarSeatPoints(CarSize size);
/// The middle of the closed body's roof, and of the open body's bonnet.
Vector3 CarRoofPoint(CarSize size);
Vector3 CarBonnetPoint(CarSize size);
Vector3 CarExhaustPoint(CarSize size);

/// A closed car for scenery, with arrow and shadow, in colour `paint`.
Node& AddCar(Node& parent, CarSize size, int paint);

} // namespace Art
