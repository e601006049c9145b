#pragma once

#include "engine/render/Mesh.h"

#include <string>

namespace Art {

using Engine::Color;
using Engine::MeshPtr;
using Engine::Vector2;
using Engine::Vector3;

/// One level cut through a shape: a rounded rectangle, which at its roundest is a circle.
struct Ring {
    float y = 0;
    Vector2 half; ///< Along x and z.
    float radius = 0;
    /// Where the surface faces, in degrees: 0 is outwards, 90 up and 180 inwards.
    float tilt = 0;
    /// Multiplies the builder's colour.
    Color shade = Engine::kWhite;
};

Ring Circle(float y, float radius, float tilt, Color shade = Engine::kWhite);
constexpr Color Grey(float level, float alpha = 1) {
    return {level, level, level, alpha};
}

/// Collects smooth, rounded shapes into one mesh. Part, colour and place hold until they are set
/// again. `detail` is the number of steps in a quarter turn.
class MeshBuilder {
public:
    MeshBuilder& Part(int index);
    MeshBuilder& Paint(Color color);
    /// Places the shapes that follow, within the last `Origin`.
    MeshBuilder& At(Vector3 position, Vector3 euler = {}, Vector3 scale = Vector3(1));
    MeshBuilder& Origin(Vector3 position, float yaw = 0, float scale = 1);

    /// A skin over the rings; `capped` closes the last one.
    MeshBuilder& Loft(const std::vector<Ring>& rings, int detail, bool capped = true);
    /// Stands on y = 0, with rounded upright and top edges and no underside.
    MeshBuilder& Box(Vector3 size, float radius, int detail = 2);
    MeshBuilder& Ball(float radius, int detail = 3);

    /// Flat shapes at y = 0 that face up. Every corner of a `Fan` is in sight of its first.
    MeshBuilder& Plate(Vector2 size, float radius = 0, int detail = 2);
    MeshBuilder& Fan(const std::vector<Vector2>& corners);
    /// A plate that fades out over `blur` to either side of its edge.
    MeshBuilder& Blot(Vector2 size, float radius, float blur, int detail = 2);
    /// A flat, convex face that shows from the side that `outwards` points to.
    MeshBuilder& Face(const std::vector<Vector3>& corners, Vector3 outwards);

    MeshPtr Build() const;

private:
    std::uint32_t AddVertex(Vector3 position, Vector3 normal, Color shade);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddFan(std::uint32_t first, std::uint32_t count);

    std::vector<Engine::Vertex> vertices;
    std::vector<Engine::Mesh::Indices> parts{1};
    int part = 0;
    Color color = Engine::kWhite;
    Engine::Matrix origin{1};
    Engine::Matrix placement{1};
};

/// The mesh of that name in this run; `make` fills it when it is first asked for.
MeshPtr CachedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& make);

} // namespace Art
