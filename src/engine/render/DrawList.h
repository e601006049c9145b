#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <array>

namespace Engine {

class Camera;

/// What the camera sees in one frame. It orders the pieces, and draws all that share a mesh part
/// and a shader in one call, whatever their colours.
class DrawList {
public:
    void Begin(const Camera& camera);

    /// Whether any of the box, once transformed, may be on the screen.
    bool Sees(const Bounds& bounds, const Matrix& transform) const;
    const Quaternion& CameraRotation() const { return cameraRotation; }

    /// The mesh and the material must live until `Draw`.
    void Add(const Mesh& mesh, int part, const Material& material, const Matrix& transform, int sortingOrder,
             Color tint = kWhite);

    void Draw();

private:
    /// In the order of drawing. A rim goes down just before its body, which covers its middle.
    enum class Pass : std::uint8_t { Solid, Decals, Rims, Outlined, Transparent, Glows };

    /// What pieces must have in common to be drawn in one call.
    struct Batch {
        Pass pass;
        int sortingOrder;
        Shader shader;
        const Mesh* mesh;
        int part;
        const Texture* texture;
        /// The rim's width, or the height up to which the mesh is filled.
        float parameter;

        bool operator==(const Batch&) const = default;
    };

    struct Instance {
        std::array<glm::vec4, 3> rows;
        Color color;
    };

    struct Piece {
        Instance instance;
        std::size_t batch;
        float depth;
    };

    void AddPiece(const Batch& batch, const Matrix& transform, Color color);
    void SortPieces();
    Gl::Program& ProgramFor(const Batch& batch);
    void DrawBatch(const Batch& batch, std::size_t first, std::size_t count);

    Matrix viewProjection;
    Quaternion cameraRotation;
    std::vector<Batch> batches;
    std::vector<Piece> pieces;
    std::vector<std::uint32_t> order;
    std::vector<Instance> instances;

    Gl::Buffer instanceBuffer;
    std::map<std::string, Gl::Program> programs;
};

} // namespace Engine
