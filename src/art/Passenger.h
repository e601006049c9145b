#pragma once

#include "art/Models.h"
#include "engine/render/Animator.h"

namespace Art {

inline constexpr float kPassengerHeight = 1.12f;

struct PassengerModel {
    /// Its one material, which the limbs share, takes a `PaintTexture`.
    MeshRenderer& skin;
    /// Its states are "Idle" (the first), "Run", "Wave", "Cheer" and "Sit". A passenger looks along
    /// +z, but turns round to sit, as a car's nose points along -z.
    Engine::Animator& animator;
};

/// Gives `node` a passenger's body, shadow and animator. Any number of them take four draw calls.
PassengerModel AddPassenger(Node& node);

} // namespace Art
