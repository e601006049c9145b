/*
 * Turns the toolkit's shapes into textured or plain quads and sends them to OpenGL in batches.
 * Begin resets the frame's state, Use sets the pen and pass for what follows, and End sends the
 * rest. Fill, Draw and DrawGlyph end in AddQuad, which transforms the corners at once and gathers
 * them; Flush draws what is gathered. A batch ends when the pass changes, when plain and textured
 * quads alternate, or when the atlas has to make room.
 */
#include "engine/ui/Painter.h"

#include "engine/base/PerRun.h"
#include "engine/host/ImageFile.h"
#include "engine/ui/Font.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace Engine::Ui {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 atlasPoint;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out vec4 tint;
void main() {
    uv = atlasPoint;
    tint = color;
    gl_Position = vec4(position, 0.0, 1.0);
})";

std::string FragmentShader(const std::string& body) {
    return "uniform sampler2D atlas; in vec2 uv; flat in vec4 tint; out vec4 pixel; void main() {" + body +
           "}";
}

/// Glyphs are rasterised at sizes that are whole multiples of this share of a pixel.
constexpr float kGlyphSteps = 16;
constexpr float kLargestGlyph = 600;
/// Just over a half, so that corners which lie exactly between two pixels all go the same way.
constexpr float kRoundingBias = 0.51f;
constexpr Vector3 kLuminance{0.3f, 0.59f, 0.11f};

// Colours are multiplied by their alpha here, as the blend function set in Begin expects.
Raster RasteriseSprite(const Sprite& sprite, glm::ivec2 size, bool greyScale) {
    const Bitmap bitmap = ImageFile::DrawSvg(sprite.SvgAt(size.x, size.y));
    Raster raster{{bitmap.width, bitmap.height}};
    raster.pixels.reserve(bitmap.pixels.size());
    for (const Pixel& pixel : bitmap.pixels) {
        Vector3 color(pixel.r, pixel.g, pixel.b);
        if (greyScale) color = Vector3(glm::dot(color, kLuminance));
        raster.pixels.emplace_back(color * (pixel.a / 255.f) + 0.5f, pixel.a);
    }
    return raster;
}

} // namespace

Painter::Painter()
    : flat(kVertexShader, FragmentShader("pixel = tint;")),
      pictured(kVertexShader, FragmentShader("pixel = tint * texture(atlas, uv);")),
      cutOut(kVertexShader, FragmentShader("if (texture(atlas, uv).a < 0.5) discard; pixel = tint;")) {}

void Painter::Begin(Vector2 screenSize) {
    this->screenSize = screenSize;
    // The stencil buffer is cleared at the first pass that needs it, so a frame without masks pays
    // nothing.
    stencilCleared = false;
    vertices.clear();
    indices.clear();

    atlas.Bind();
    if (layout.Bind()) {
        vertexBuffer.Bind();
        Gl::SetAttribute({0, 2, offsetof(Vertex, position), sizeof(Vertex)});
        Gl::SetAttribute({1, 2, offsetof(Vertex, uv), sizeof(Vertex)});
        Gl::SetAttribute({2, 4, offsetof(Vertex, color), sizeof(Vertex), Gl::Attribute::Type::UnitByte});
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter::Use(const Pen& pen, const Pass& pass) {
    // The gathered quads belong to the old pass, so they go out before it is replaced. A new pen
    // needs no flush, because its transform and alpha are already worked into the vertices.
    if (pass != this->pass) Flush();
    this->pen = pen;
    this->pass = pass;
}

void Painter::End() {
    Use({}, {});
    Flush();
    // Flush leaves the GL state alone when nothing is gathered, so the default pass is applied
    // here to turn colour writes back on and the stencil test off.
    ApplyPass();
    glDisable(GL_BLEND);
}

void Painter::Fill(const Box& box, Color color) {
    AddQuad(CornersOf(box), {}, color, false);
}

void Painter::Draw(const Corners& corners, const Box& region, Color color) {
    AddQuad(corners, region, color, true);
}

void Painter::DrawGlyph(unsigned glyph, const Corners& corners, float size, float outline, Color color) {
    // Steps per canvas unit. Size 50 at density 2 gives the key 1600, which is 100 pixels; size
    // 400 is held to density 1.5 and so to 600 pixels. The outline uses the same density and keeps
    // its proportion.
    const float steps = std::min(pen.density, kLargestGlyph / size) * kGlyphSteps;
    const Atlas::Key key{Atlas::Key::Kind::Glyph, glyph, int(std::lround(size * steps)),
                         int(std::lround(outline * steps))};
    // Rasterised from the rounded key and not from the exact size, so that all sizes sharing an
    // entry agree on its picture.
    const Atlas::Entry entry = Lookup(
        key, [&] { return PerRun<Font>().Rasterise(glyph, key.a / kGlyphSteps, key.b / kGlyphSteps); });

    // The frame is in shares of the ink box, so it is mapped between the given corners, which may
    // be moved or slanted. Shares below 0 or above 1 reach outside them, which makes room for the
    // outline.
    Corners quad = CornersOf(entry.frame);
    for (Vector2& corner : quad)
        corner = glm::mix(glm::mix(corners[0], corners[3], corner.x),
                          glm::mix(corners[1], corners[2], corner.x), corner.y);
    Draw(quad, entry.region, color);
}

Box Painter::SpriteRegion(const Sprite& sprite, Vector2 size, bool greyScale) {
    const glm::ivec2 pixels = glm::clamp(glm::round(size * pen.density), 1.f, float(Atlas::kLargestRaster));
    const auto kind = greyScale ? Atlas::Key::Kind::GreySprite : Atlas::Key::Kind::Sprite;
    return Lookup({kind, sprite.Hash(), pixels.x, pixels.y},
                  [&] { return RasteriseSprite(sprite, pixels, greyScale); })
        .region;
}

Atlas::Entry Painter::Lookup(const Atlas::Key& key, const std::function<Raster()>& rasterise) {
    if (const Atlas::Entry* known = atlas.Find(key)) return *known;
    const Raster raster = rasterise();
    const Atlas::Entry* added = atlas.Add(key, raster);
    if (!added) {
        // Quads gathered so far point at places in the atlas that making room may give away, so
        // they are drawn first. If the raster still does not fit, the caller gets a default entry.
        Flush();
        atlas.MakeRoom();
        added = atlas.Add(key, raster);
    }
    return added ? *added : Atlas::Entry{};
}

void Painter::AddQuad(const Corners& corners, const Box& region, Color color, bool textured) {
    Corners points;
    Box extent{Vector2(INFINITY), Vector2(-INFINITY)};
    // Only rectangles that are upright in the graphic's own space snap; slanted glyph corners keep
    // their fractions.
    const bool snap = pen.snapToPixels && corners[0].x == corners[1].x && corners[0].y == corners[3].y;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 pixel = pen.transform * glm::vec4(corners[i], 0, 1);
        // Snapping takes 10.3 to 10 and 10.5 to 11. The rest maps pixels to clip space, so 960 on
        // a screen 1920 wide becomes 0.
        points[i] = (snap ? glm::floor(pixel + kRoundingBias) : pixel) / screenSize * 2.f - 1.f;
        extent = {glm::min(extent.min, points[i]), glm::max(extent.max, points[i])};
    }
    // Quads wholly off the screen leave before the flush below, so they never split a batch.
    if (extent.max.x < -1 || extent.max.y < -1 || extent.min.x > 1 || extent.min.y > 1) return;

    // Plain colour is worth a call of its own: it covers whole screens, and sampling is what software GL pays
    // for.
    if (textured != this->textured) Flush();
    this->textured = textured;

    const float alpha = std::clamp(color.a * pen.alpha, 0.f, 1.f);
    const Pixel tint = Pixel::From({Vector3(color) * alpha, alpha});
    const Corners uvs = CornersOf(region);
    // Two triangles share the diagonal from corner 0 to corner 2. The indices count from the
    // present end of the vertices, so they must be added before the four new ones.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
        indices.push_back(std::uint32_t(vertices.size()) + corner);
    for (std::size_t i = 0; i < points.size(); ++i)
        vertices.push_back({points[i], uvs[i], tint});
}

bool Painter::WritesMask() const {
    return pass.stencil == Pass::Stencil::Raise || pass.stencil == Pass::Stencil::Lower;
}

void Painter::ApplyPass() {
    const bool paints = !WritesMask();
    glColorMask(paints, paints, paints, paints);
    if (paints && pass.maskDepth == 0) return glDisable(GL_STENCIL_TEST);

    // A pixel's stencil value is the number of nested masks that it lies inside.
    if (!std::exchange(stencilCleared, true)) glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    // Inside a mask of depth 2 the value must be 2. Outside asks for 1: within the outer mask but
    // not the inner one.
    glStencilFunc(GL_EQUAL, pass.maskDepth - (pass.stencil == Pass::Stencil::Outside), 0xff);
    // Raising changes the value that was tested for, so overlapping quads of one mask count a
    // pixel once.
    glStencilOp(GL_KEEP, GL_KEEP,
                paints                                 ? GL_KEEP
                : pass.stencil == Pass::Stencil::Raise ? GL_INCR
                                                       : GL_DECR);
}

// Textured quads that write a mask use the cut-out program, which skips pixels less than half
// opaque, so the mask takes the picture's shape.
void Painter::Flush() {
    if (vertices.empty()) return;
    ApplyPass();
    (!textured ? flat : WritesMask() ? cutOut : pictured).Use();
    vertexBuffer.Upload(vertices);
    indexBuffer.Upload(indices);
    Gl::DrawTriangles(0, indices.size());
    vertices.clear();
    indices.clear();
}

} // namespace Engine::Ui
