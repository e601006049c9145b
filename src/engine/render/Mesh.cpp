/*
 * Joins the parts of a mesh into one index list and measures its box, then uploads vertices and
 * indices when it is first bound in a context.
 */
#include "engine/render/Mesh.h"

namespace Engine {

Mesh::Mesh(std::vector<Vertex> meshVertices, const std::vector<Indices>& parts)
    : vertices(std::move(meshVertices)) {
    for (const Indices& part : parts) {
        indices.insert(indices.end(), part.begin(), part.end());
        // Parts of 6 and 3 indices give starts of 0, 6 and 9, so part 1 is the 3 indices from 6
        // on.
        partStarts.push_back(indices.size());
    }
    if (vertices.empty()) return;

    Vector3 low = vertices.front().position;
    Vector3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    bounds = {(low + high) / 2.f, (high - low) / 2.f};
}

void Mesh::Bind() const {
    // The vertex array keeps all that follows, so this runs again only in a new context.
    if (!vertexArray.Bind()) return;
    vertexBuffer.Upload(vertices);
    indexBuffer.Upload(indices);
    Gl::SetAttribute({0, 3, offsetof(Vertex, position), sizeof(Vertex)});
    Gl::SetAttribute({1, 3, offsetof(Vertex, normal), sizeof(Vertex)});
    Gl::SetAttribute({2, 2, offsetof(Vertex, uv), sizeof(Vertex)});
    Gl::SetAttribute({3, 4, offsetof(Vertex, color), sizeof(Vertex), Gl::Attribute::Type::UnitByte});
}

void Mesh::DrawPart(int part, std::size_t instances) const {
    const std::size_t count = partStarts[part + 1] - partStarts[part];
    if (count > 0) Gl::DrawTriangles(partStarts[part], count, instances);
}

} // namespace Engine
