#pragma once

#include "engine/render/ParticleSystem.h"

/// Particle recipes: `node.Add<ParticleSystem>(Art::SmokeEffect())`. Each plays whenever its node
/// becomes active.
namespace Art {

/// Puffs that trail behind a car, along its +z.
Engine::ParticleEffect SmokeEffect();
/// One burst of stars within `radius`: 1 suits a car, 6 the whole car park.
Engine::ParticleEffect SparkEffect(float radius = 1);
/// One burst of paper, thrown up along the node's +y.
Engine::ParticleEffect ConfettiEffect();
/// A pulsing halo that stays with its node.
Engine::ParticleEffect GlowEffect();

} // namespace Art
