#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Gl.h"

#include <memory>

namespace Engine {

struct Vertex {
    Vector3 position;
    Vector3 normal = kUp;
    Vector2 uv;
    /// Multiplies the material's colour.
    Pixel color{255, 255, 255, 255};
};

/// Triangles that never change, in one part per material. A triangle shows from the side on which
/// its corners run clockwise.
class Mesh {
public:
    using Indices = std::vector<std::uint32_t>;

    Mesh(std::vector<Vertex> vertices, const std::vector<Indices>& parts);

    const Bounds& LocalBounds() const { return bounds; }
    int PartCount() const { return int(partStarts.size()) - 1; }

    /// Binds the vertices to the shader's inputs 0 to 3, in the order of `Vertex`. For the renderer.
    void Bind() const;
    void DrawPart(int part, std::size_t instances) const;

private:
    std::vector<Vertex> vertices;
    Indices indices;
    std::vector<std::size_t> partStarts{0};
    Bounds bounds;

    mutable Gl::VertexArray vertexArray;
    mutable Gl::Buffer vertexBuffer;
    mutable Gl::Buffer indexBuffer{Gl::Buffer::Holds::Indices};
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace Engine
