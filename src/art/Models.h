#pragma once

#include "art/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

/// What all the 3D models have in common. A model stands on y = 0, centred on its node.
namespace Art {

using Engine::MeshRenderer;
using Engine::Node;

inline constexpr Color kShadowColor = Engine::Rgb(0x1c2450, 0.3f);
inline constexpr Color kGlassColor = Engine::Rgb(0x8fd8ff);

/// The texture that paints a car or a passenger in colour `index` of `Palette::kNine`.
Engine::TexturePtr PaintTexture(int index);

/// A child of `parent` that shows `mesh`, with one material of `shader` for each part.
MeshRenderer& AddModel(Node& parent, std::string name, MeshPtr mesh,
                       Engine::Shader shader = Engine::Shader::Lit);

/// A soft shadow of something whose footprint is `size`.
MeshPtr ShadowMesh(Vector2 size, float radius);
/// A child of `parent` that shows a shadow mesh on the ground.
MeshRenderer& AddShadow(Node& parent, MeshPtr mesh);

} // namespace Art
