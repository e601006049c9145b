#pragma once

#include "engine/render/Bitmap.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"

#include <array>

namespace Engine::Ui {

/// Bottom left, top left, top right, bottom right.
using Corners = std::array<Vector2, 4>;

inline Corners CornersOf(const Box& box) {
    return {box.min, Vector2(box.min.x, box.max.y), box.max, Vector2(box.max.x, box.min.y)};
}

/// Gathers the quads of the graphics into as few draw calls as their order allows. Needs a
/// current GL context. For the toolkit's own use.
class Painter {
public:
    /// How the next graphic is drawn.
    struct Pen {
        /// From the graphic's space to screen pixels.
        Matrix transform;
        /// The pixels per canvas unit at which its pictures are rasterised.
        float density = 1;
        float alpha = 1;
        bool snapToPixels = false;
    };

    /// What cannot change within a draw call.
    struct Pass {
        enum class Stencil { Inside, Outside, Raise, Lower };

        Stencil stencil = Stencil::Inside;
        int maskDepth = 0;

        bool operator==(const Pass&) const = default;
    };

    Painter();

    void Begin(Vector2 screenSize);
    void Use(const Pen& pen, const Pass& pass);
    void End();

    void Fill(const Box& box, Color color);
    void Draw(const Corners& corners, const Box& region, Color color);
    /// `corners` are those of the glyph's ink, without the outline.
    void DrawGlyph(unsigned glyph, const Corners& corners, float size, float outline, Color color);
    /// Where `sprite`, rasterised for `size` canvas units, lies in the atlas until the next request.
    Box SpriteRegion(const Sprite& sprite, Vector2 size, bool greyScale);

private:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Pixel color;
    };

    Atlas::Entry Lookup(const Atlas::Key& key, const std::function<Raster()>& rasterise);
    void AddQuad(const Corners& corners, const Box& region, Color color, bool textured);
    bool WritesMask() const;
    void ApplyPass();
    void Flush();

    Gl::Program flat;
    Gl::Program pictured;
    Gl::Program cutOut;
    Gl::VertexArray layout;
    Gl::Buffer vertexBuffer;
    Gl::Buffer indexBuffer{Gl::Buffer::Holds::Indices};
    Atlas atlas;
    Vector2 screenSize;
    Pen pen;
    Pass pass;
    bool textured = false;
    bool stencilCleared = false;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace Engine::Ui
