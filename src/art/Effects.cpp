/*
 * Describes four particle effects as plain settings, each with a small flat mesh for its
 * particles. The meshes come from CachedMesh, so asking for an effect again reuses its shape.
 * Settings that an effect does not name keep the defaults of ParticleEffect.
 */
#include "art/Effects.h"

#include "art/MeshBuilder.h"
#include "art/Palette.h"

namespace Art {

using namespace Engine;

namespace {

/// A flat shape, stood up to face the camera.
MeshPtr Shape(const char* name, const std::function<void(MeshBuilder&)>& make) {
    // The tilt is set before make runs, and At replaces a placement rather than adding to it, so a
    // make that called At would lose the tilt.
    return CachedMesh(name, [&](MeshBuilder& mesh) { make(mesh.At({}, {-90, 0, 0})); });
}

void MakeStar(MeshBuilder& mesh) {
    // The rim alternates between 0.5 and 0.16, which gives four points. The centre comes first and
    // the first rim corner is repeated at the end, so that the fan closes.
    constexpr int kCorners = 8;
    std::vector<Vector2> corners{{0, 0}};
    for (int i = 0; i <= kCorners; ++i) {
        const float angle = 2 * kPi * float(i) / kCorners;
        corners.push_back(Vector2(std::cos(angle), std::sin(angle)) * (i % 2 ? 0.16f : 0.5f));
    }
    mesh.Fan(corners);
}

} // namespace

ParticleEffect SmokeEffect() {
    return {.shape = Shape("Puff", [](MeshBuilder& mesh) { mesh.Blot(Vector2(0.9f), 0.45f, 0.1f, 3); }),
            .colors = {Grey(1, 0.8f), Grey(0.93f, 0.7f)},
            .rate = 45,
            .playOnEnable = true,
            .lifetime = {0.2f, 0.34f},
            .size = {0.3f, 0.5f},
            .speed = {0.8f, 2},
            .radius = 0.2f,
            .direction = {0, 0.6f, 1},
            .spread = 35,
            .endSize = 2.2f,
            .fadeOut = 0.7f};
}

// The burst grows with the radius, 16 stars for 1 and 96 for 6, with fractions cut off.
ParticleEffect SparkEffect(float radius) {
    return {.shape = Shape("Star", MakeStar),
            .colors = {kWhite, Palette::kGold, Rgb(0xfff3a8)},
            .burst = int(16 * radius),
            .playOnEnable = true,
            .lifetime = {0.5f, 1},
            .size = {0.6f, 1.3f},
            .speed = {4, 10},
            .spin = {-240, 240},
            .radius = radius,
            .spread = 75,
            .drag = 2.5f,
            .endSize = 0.2f,
            .fadeIn = 0.1f};
}

ParticleEffect ConfettiEffect() {
    return {.shape = Shape("Paper",
                           [](MeshBuilder& mesh) {
                               mesh.Plate({1, 0.6f});
                           }),
            .colors = {Palette::kNine.begin(), Palette::kNine.end() - 2},
            .burst = 110,
            .playOnEnable = true,
            .lifetime = {1.6f, 2.6f},
            .size = {0.32f, 0.52f},
            .speed = {14, 42},
            .spin = {-300, 300},
            .tumble = {200, 600},
            .radius = 0.6f,
            .spread = 36,
            .gravity = {0, -13, 0},
            .drag = 2.2f,
            .fadeOut = 0.2f};
}

ParticleEffect GlowEffect() {
    // The blot ends 0.28 + 0.22 = 0.5 from its middle. A lifetime of 1.3 at a rate of 1.6 keeps
    // about two halos overlapping.
    return {.shape = Shape("Halo", [](MeshBuilder& mesh) { mesh.Blot(Vector2(0.56f), 0.28f, 0.22f, 4); }),
            .colors = {Rgb(0xfff2a0, 0.36f)},
            .burst = 1,
            .rate = 1.6f,
            .playOnEnable = true,
            .followsNode = true,
            .lifetime = {1.3f, 1.3f},
            .size = {1.4f, 1.4f},
            .endSize = 1.8f,
            .fadeIn = 0.35f,
            .fadeOut = 0.6f};
}

} // namespace Art
