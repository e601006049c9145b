#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <random>

namespace Engine {

/// The recipe of a particle effect. Lengths are world units, times seconds of game time.
struct ParticleEffect {
    /// Each particle draws a value between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };

    /// One particle at size 1, in the x-y plane; it is turned to face the camera.
    MeshPtr shape;
    /// Each particle draws one.
    std::vector<Color> colors{kWhite};

    /// Particles at once when play begins, and per second for as long as it goes on.
    int burst = 0;
    float rate = 0;
    /// Whether it plays by itself each time that its node becomes active.
    bool playOnEnable = false;
    /// Whether the particles move and scale with the node, or are left behind in the world.
    bool followsNode = false;

    Range lifetime{1, 1};
    Range size{1, 1};
    Range speed;
    /// Degrees per second: in the screen's plane, and flipping over.
    Range spin;
    Range tumble;

    /// Particles start within `radius` of the node, and head within `spread` degrees of its `direction`.
    float radius = 0;
    Vector3 direction = kUp;
    float spread = 0;
    Vector3 gravity;
    /// The rate, per second, at which they slow down.
    float drag = 0;

    /// The size at the end of life, as a multiple of that at its start.
    float endSize = 1;
    /// The shares of the lifetime spent fading in and fading out.
    float fadeIn = 0;
    float fadeOut = 0.3f;
};

/// Plays a particle effect at its node; deactivation clears it. It has a generator of its own, so
/// that effects never change the game's draws.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleEffect effect) : effect(std::move(effect)) {}

    void Play();
    /// Emits no more; the particles that are out live on.
    void Stop() { emitting = false; }
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return int(particles.size()); }

    void AddTo(DrawList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Copy() const override { return std::make_unique<ParticleSystem>(*this); }

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size;
        float lifetime;
        float angle;
        float spin;
        float tumble;
        float age = 0;
    };

    void Update() override;
    void Emit(Vector3 origin);
    Vector3 Origin() const;
    float Draw(ParticleEffect::Range range);
    Vector3 DrawDirection(Vector3 axis, float spread);

    ParticleEffect effect;
    Material material{kWhite, Shader::Glow};
    std::vector<Particle> particles;
    std::minstd_rand generator;
    bool emitting = false;
    float owed = 0;
    Vector3 lastOrigin;
};

} // namespace Engine
