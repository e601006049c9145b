#pragma once

#include "art/Models.h"

/// The smaller things of a level.
namespace Art {

/// At scale 1 a tunnel is as wide as a car needs. Its mouth opens along -z, and its roof is flat
/// enough for a counter.
inline constexpr Vector3 kTunnelSize{1.8f, 1.6f, 1.7f};
MeshPtr TunnelMesh();

/// About 1.5 long. It lies in the x-y plane, centred, and shows from both sides.
MeshPtr KeyMesh();

/// Gives `parent` a plane whose nose points along -z, with a turning propeller. Its belly is at y = 0.
Node& AddPlane(Node& parent);

enum class SlotLook { Open, Locked, Priority };

/// The paint of one parking slot, lying along z. Show it with `Shader::Decal`.
inline constexpr Vector2 kSlotSize{1.72f, 4.4f};
MeshPtr SlotMesh(SlotLook look);

} // namespace Art
