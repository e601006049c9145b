/*
 * Moves particles and turns them into pieces for the draw list. `Play` seeds the generator and
 * emits the burst; each `Update` then ages and moves the particles, drops those whose time is up,
 * and emits what the rate owes. `AddTo` derives size, turn and colour from the age and the values
 * drawn at birth, so it leaves the particles as they are. Positions are relative to the node if
 * the effect follows it, and in the world otherwise.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/PerRun.h"
#include "engine/render/DrawList.h"
#include "engine/time/Time.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

struct Seeds {
    std::mt19937 generator;
};

} // namespace

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (effect.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    particles.clear();
}

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) return;
    generator.seed(PerRun<Seeds>().generator());
    emitting = effect.rate > 0;
    lastOrigin = Origin();
    for (int i = 0; i < effect.burst; ++i)
        Emit(lastOrigin);
}

Vector3 ParticleSystem::Origin() const {
    return effect.followsNode ? Vector3() : Owner().Position();
}

float ParticleSystem::Draw(ParticleEffect::Range range) {
    return glm::mix(range.min, range.max, float(generator()) / float(generator.max()));
}

Vector3 ParticleSystem::DrawDirection(Vector3 axis, float spread) {
    // Drawing the cosine rather than the angle spreads directions evenly over the cap. A spread of
    // 0 gives the axis itself, and 180 the whole sphere.
    const float along = Draw({std::cos(glm::radians(spread)), 1});
    const float around = Draw({0, 2 * kPi});
    const float across = std::sqrt(std::max(1 - along * along, 0.f));
    // The cross product vanishes for parallel vectors, so a nearly upright axis is crossed with
    // `kRight` instead.
    const Vector3 side = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    return axis * along + (side * std::cos(around) + glm::cross(axis, side) * std::sin(around)) * across;
}

void ParticleSystem::Emit(Vector3 origin) {
    const Vector3 axis =
        glm::normalize(effect.followsNode ? effect.direction : Owner().Rotation() * effect.direction);
    const Vector3 away = DrawDirection(kUp, 180);
    const Vector3 heading = DrawDirection(axis, effect.spread);
    particles.push_back(
        {.position = origin + away * Draw({0, effect.radius}),
         .velocity = heading * Draw(effect.speed),
         .color = effect.colors.at(generator() % std::max<std::size_t>(effect.colors.size(), 1)),
         .size = Draw(effect.size),
         .lifetime = Draw(effect.lifetime),
         .angle = Draw({0, 360}),
         .spin = Draw(effect.spin),
         .tumble = Draw(effect.tumble)});
}

void ParticleSystem::Update() {
    if (!IsPlaying()) return;
    const float delta = Time::Delta();
    // An exponential slows particles alike at any frame rate: two steps of half the length
    // multiply to the same factor.
    const float kept = std::exp(-effect.drag * delta);
    for (Particle& particle : particles) {
        particle.age += delta;
        particle.velocity = (particle.velocity + effect.gravity * delta) * kept;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting) return;

    // Spread along the way that the node has come, so that a fast one leaves an even trail.
    owed += effect.rate * delta;
    const int count = int(owed);
    // The fraction waits for later frames: 1.5 owed emits one now and keeps 0.5.
    owed -= float(count);
    for (int i = 1; i <= count; ++i)
        Emit(glm::mix(lastOrigin, Origin(), float(i) / float(count)));
    lastOrigin = Origin();
}

void ParticleSystem::AddTo(DrawList& list) const {
    if (particles.empty() || !effect.shape) return;
    const float nodeScale = effect.followsNode ? Owner().WorldScale().x : 1;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * glm::mix(1.f, effect.endSize, life) * nodeScale;
        // Squashes the height to look like a flip: full at 0 degrees, nothing at 90.
        const float flip = std::abs(std::cos(glm::radians(particle.tumble * particle.age)));
        const Quaternion turn =
            list.CameraRotation() * Euler(0, 0, particle.angle + particle.spin * particle.age);
        Matrix transform = glm::scale(glm::mat4_cast(turn), {size, size * flip, size});
        transform[3] = {effect.followsNode ? Owner().ToWorld(particle.position) : particle.position, 1};
        if (!list.Sees(effect.shape->LocalBounds(), transform)) continue;

        Color color = particle.color;
        // A `fadeIn` of 0 never gets to the division, as life is not below 0.
        if (life < effect.fadeIn) color.a *= life / effect.fadeIn;
        // With a `fadeOut` of 0.3, a life of 0.85 leaves 0.15 / 0.3, half the alpha.
        if (1 - life < effect.fadeOut) color.a *= (1 - life) / effect.fadeOut;
        list.Add(*effect.shape, 0, material, transform, SortingOrder(), color);
    }
}

} // namespace Engine
