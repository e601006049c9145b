/*
 * Collects vertices and triangles until Build copies them into a mesh. Part, Paint, At and Origin
 * set a state that later shapes take up, while shapes already added stay as they are. Loft joins a
 * stack of rings and also draws boxes, balls, blots and rounded plates; Fan and Face add flat
 * polygons. All of them go through AddVertex, which applies placement and paint, and AddTriangle,
 * which settles the winding.
 */
#include "art/MeshBuilder.h"

#include "engine/base/PerRun.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <map>

namespace Art {

using namespace Engine;

namespace {

struct MeshCache {
    std::map<std::string, MeshPtr> meshes;
};

Matrix Transform(Vector3 position, Vector3 euler, Vector3 scale) {
    return glm::scale(glm::translate(Matrix(1), position) * glm::mat4_cast(Euler(euler)), scale);
}

bool IsCircle(const Ring& ring) {
    return ring.half == Vector2(ring.radius);
}

} // namespace

Ring Circle(float y, float radius, float tilt, Color shade) {
    return {y, Vector2(radius), radius, tilt, shade};
}

MeshBuilder& MeshBuilder::Part(int index) {
    part = index;
    // The list never shrinks here, so going back to an earlier part keeps the triangles of the
    // later ones.
    parts.resize(std::max<std::size_t>(parts.size(), index + 1));
    return *this;
}

MeshBuilder& MeshBuilder::Paint(Color paint) {
    color = paint;
    return *this;
}

MeshBuilder& MeshBuilder::At(Vector3 position, Vector3 euler, Vector3 scale) {
    // Starts from the origin each time, so two calls in a row do not add up.
    placement = origin * Transform(position, euler, scale);
    return *this;
}

MeshBuilder& MeshBuilder::Origin(Vector3 position, float yaw, float scale) {
    placement = origin = Transform(position, {0, yaw, 0}, Vector3(scale));
    return *this;
}

std::uint32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Color shade) {
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly. It
    // needs a scale without a zero.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(placement)));
    vertices.push_back({placement * glm::vec4(position, 1),
                        glm::normalize(normals * normal),
                        {},
                        Pixel::From(color * shade)});
    return std::uint32_t(vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 front =
        glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    // Leaves out triangles with next to no area, such as those at the top of a Ball, where the
    // last ring shrinks to a point.
    if (glm::length(front) < 1e-6f) return;
    // The normals say which side is outside, so that no shape has to mind its winding.
    if (glm::dot(front, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    parts[part].insert(parts[part].end(), {a, b, c});
}

void MeshBuilder::AddFan(std::uint32_t first, std::uint32_t count) {
    for (std::uint32_t i = 2; i < count; ++i)
        AddTriangle(first, first + i - 1, first + i);
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& rings, int detail, bool capped) {
    // A circle's quarters share their ends; a rectangle's have a straight side between them.
    const int perCorner = std::ranges::all_of(rings, IsCircle) ? detail : detail + 1;
    // With a detail of 3 this is 12 points if every ring is a circle, otherwise 16. All rings get
    // the same count, because the walls join points of equal index.
    const std::uint32_t around = 4 * perCorner;
    const auto first = std::uint32_t(vertices.size());
    for (const Ring& ring : rings) {
        const float tilt = glm::radians(ring.tilt);
        for (int corner = 0; corner < 4; ++corner) {
            const Vector2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
            for (int step = 0; step < perCorner; ++step) {
                const float angle = (float(corner) + float(step) / float(detail)) * kPi / 2;
                const Vector2 outwards(std::cos(angle), std::sin(angle));
                const Vector2 point = side * (ring.half - ring.radius) + outwards * ring.radius;
                const Vector2 level = outwards * std::cos(tilt);
                AddVertex({point.x, ring.y, point.y}, {level.x, std::sin(tilt), level.y}, ring.shade);
            }
        }
    }
    // For a single ring this equals first, so no wall is made and only the cap remains, which is
    // how a rounded Plate is drawn. The list needs at least one ring.
    const auto last = std::uint32_t(vertices.size()) - around;
    for (std::uint32_t ring = first; ring < last; ring += around) {
        for (std::uint32_t i = 0; i < around; ++i) {
            const std::uint32_t next = (i + 1) % around;
            AddTriangle(ring + i, ring + next, ring + around + next);
            AddTriangle(ring + i, ring + around + next, ring + around + i);
        }
    }
    if (capped) AddFan(last, around);
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vector3 size, float radius, int detail) {
    const Vector2 half = Vector2(size.x, size.z) / 2.f;
    // At most 0.7 of the radius, so the top ring's radius cannot fall below zero. A radius of 0.2
    // and a height of 0.28 give a bevel of 0.14.
    const float bevel = std::min(radius * 0.7f, size.y * 0.6f);
    return Loft({{0, half, radius, 0, Grey(0.88f)},
                 {size.y - bevel, half, radius, 12},
                 {size.y, half - bevel, radius - bevel, 90}},
                detail);
}

MeshBuilder& MeshBuilder::Ball(float radius, int detail) {
    // The rings start at -50 degrees, so the ball is open underneath, 0.77 of its radius below the
    // middle.
    constexpr float kLowest = -50;
    const int bands = detail + 1;
    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const float tilt = glm::mix(kLowest, 90.f, float(i) / float(bands));
        const float height = std::sin(glm::radians(tilt));
        rings.push_back(Circle(radius * height, radius * std::cos(glm::radians(tilt)), tilt,
                               Grey(1 + 0.15f * std::min(height, 0.f))));
    }
    return Loft(rings, detail);
}

MeshBuilder& MeshBuilder::Plate(Vector2 size, float radius, int detail) {
    const Vector2 half = size / 2.f;
    if (radius > 0) return Loft({{0, half, radius, 90}}, detail);
    return Fan({-half, {-half.x, half.y}, half, {half.x, -half.y}});
}

// The triangles spread from the first corner, so the outline has to be convex or, like a star
// listed from its centre, wholly in view of that corner.
MeshBuilder& MeshBuilder::Fan(const std::vector<Vector2>& corners) {
    for (const Vector2& corner : corners)
        AddVertex({corner.x, 0, corner.y}, kUp, kWhite);
    AddFan(vertices.size() - corners.size(), corners.size());
    return *this;
}

MeshBuilder& MeshBuilder::Blot(Vector2 size, float radius, float blur, int detail) {
    // The outer ring is transparent and the inner one opaque, so the edge fades across twice the
    // blur. The limit of 0 covers a blur larger than the radius.
    return Loft({{0, size / 2.f + blur, radius + blur, 90, Grey(1, 0)},
                 {0, size / 2.f - blur, std::max(radius - blur, 0.f), 90}},
                detail);
}

MeshBuilder& MeshBuilder::Face(const std::vector<Vector3>& corners, Vector3 outwards) {
    // The first three corners give the normal, so they must not lie in one line.
    Vector3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    if (glm::dot(normal, outwards) < 0) normal = -normal;
    for (const Vector3& corner : corners)
        AddVertex(corner, normal, kWhite);
    AddFan(vertices.size() - corners.size(), corners.size());
    return *this;
}

MeshPtr MeshBuilder::Build() const {
    return std::make_shared<Mesh>(vertices, parts);
}

MeshPtr CachedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& make) {
    // A reference into a map stays valid while make adds other meshes. If make throws, the entry
    // stays null and the next call tries again.
    MeshPtr& mesh = PerRun<MeshCache>().meshes[name];
    if (!mesh) {
        MeshBuilder builder;
        make(builder);
        mesh = builder.Build();
    }
    return mesh;
}

} // namespace Art
