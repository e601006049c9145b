/*
 * Collects mesh parts for a frame, sorts them and draws them instanced with OpenGL ES. Begin comes
 * first: it drops the old pieces and takes the camera's matrix, which Sees and Add rely on. Add
 * turns a material into a batch, the settings that one draw call shares, and a piece, which holds
 * a transform and a colour. Draw orders the pieces, uploads them together and makes one call for
 * each run of the same batch. Batches hold plain pointers, so meshes and textures must live until
 * Draw is done.
 */
#include "engine/render/DrawList.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"

#include <GLES3/gl3.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

// Light is worked out per vertex: a software rasteriser pays dearly for every fragment instruction.
// A face that looks straight up keeps its colour exactly.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 tint;
uniform mat4 viewProjection;
uniform vec3 toLight;
uniform vec3 halfway;
uniform vec2 rim;
out vec4 shade;
#ifdef TEXTURED
out vec2 texel;
#endif
#ifdef FILLED
out float height;
#endif

void main() {
    vec4 local = vec4(position, 1.0);
    gl_Position = viewProjection * vec4(dot(row0, local), dot(row1, local), dot(row2, local), 1.0);
    vec3 facing = normalize(vec3(dot(row0.xyz, normal), dot(row1.xyz, normal), dot(row2.xyz, normal)));
    shade = color * tint;
#ifdef LIT
    float light = 1.0 + 0.36 * (dot(facing, toLight) - toLight.y);
    float gloss = max(dot(facing, halfway), 0.0);
    gloss *= gloss; gloss *= gloss; gloss *= gloss; gloss *= gloss; gloss *= gloss;
    vec3 coolShadow = vec3(0.0, 0.02, 0.14) * max(1.0 - light, 0.0);
    shade.rgb = shade.rgb * light + coolShadow + 0.24 * gloss;
#endif
#ifdef RIM
    vec2 outwards = (viewProjection * vec4(facing, 0.0)).xy / rim;
    gl_Position.xy += outwards / max(length(outwards), 1e-4) * rim;
    // Sunk into the body's top, so that it does not cover what lies on it.
    gl_Position.z += 0.004 * max(facing.y, 0.0);
    shade = tint;
#endif
#ifdef TEXTURED
    texel = uv;
#endif
#ifdef FILLED
    height = position.y;
#endif
})";

// The height is the mesh's own y, so the cut of a filled mesh tilts along with it.
constexpr const char* kFragmentShader = R"(
in vec4 shade;
#ifdef TEXTURED
in vec2 texel;
uniform sampler2D picture;
#endif
#ifdef FILLED
in float height;
uniform float level;
#endif
out vec4 result;

void main() {
    result = shade;
#ifdef TEXTURED
    result *= texture(picture, texel);
#endif
#ifdef FILLED
    if (height > level) discard;
#endif
})";

// The length must be 1 for the lighting to hold. A face straight at the light gets 1 + 0.36 * (1 -
// 0.8) = 1.072 of its colour, and one straight away from it 0.352.
constexpr Vector3 kToLight{-0.48f, 0.8f, -0.36f};
// Inputs 0 to 3 come from the mesh and 4 to 7 from the instance; this must match the locations in
// the vertex shader.
constexpr int kFirstInstanceInput = 4;
constexpr int kTrianglesPerFlush = 12000;
/// Clip space is two high, and a rim's width counts thousandths of that.
constexpr float kRimUnit = 0.002f;
/// Room for a rim around a mesh that lies just off the screen.
constexpr float kCullingMargin = 1.03f;

// Turns an amount from 0 to 1 into a height in the mesh's own space. For a mesh from -0.5 to 0.5,
// an amount of 0.75 gives 0.501 * 0.5 = 0.2505.
float FillLevel(const Mesh& mesh, float amount) {
    const Bounds& bounds = mesh.LocalBounds();
    // A little beyond both ends, so that 0 and 1 leave no flickering face.
    return bounds.center.y + (bounds.extents.y + 1e-3f) * (2 * amount - 1);
}

} // namespace

void DrawList::Begin(const Camera& camera) {
    viewProjection = camera.ViewProjection();
    cameraRotation = camera.Owner().Rotation();
    batches.clear();
    pieces.clear();
}

bool DrawList::Sees(const Bounds& bounds, const Matrix& transform) const {
    const Bounds clip = bounds.Transformed(viewProjection * transform);
    // This is how far the box stays from the middle on each axis. A centre at 1.2 with an extent
    // of 0.3 gives 0.9 and is seen; a centre at 1.5 gives 1.2 and is not.
    const Vector3 nearest = glm::abs(clip.center) - clip.extents;
    return std::max({nearest.x, nearest.y, nearest.z}) < kCullingMargin;
}

void DrawList::Add(const Mesh& mesh, int part, const Material& material, const Matrix& transform,
                   int sortingOrder, Color tint) {
    Batch batch{Pass::Solid, sortingOrder, material.shader, &mesh, part, material.mainTexture.get(), 0};
    Color color = material.color * tint;
    // A texture of one colour is folded into the piece's colour, so that such materials can share
    // a batch and need no texture lookup.
    if (const auto solid = batch.texture ? batch.texture->SolidColor() : std::nullopt) {
        color *= *solid;
        batch.texture = nullptr;
    }
    // This comes before the rim is added, so a body that has faded out entirely loses its rim too.
    if (color.a <= 0) return;
    if (color.a < 1) batch.pass = Pass::Transparent;

    switch (material.shader) {
    case Shader::Lit:
    case Shader::Unlit: break;
    case Shader::Decal: batch.pass = Pass::Decals; break;
    case Shader::Glow: batch.pass = Pass::Glows; break;
    case Shader::Fill: batch.parameter = FillLevel(mesh, material.GetFloat(Material::kFillAmount)); break;
    // An outlined mesh becomes two pieces: a rim in the outline's own colour, which the tint does
    // not touch, and the body, drawn as a lit mesh.
    case Shader::Outline:
        if (const float width = material.GetFloat(Material::kOutlineWidth); width > 0)
            AddPiece({Pass::Rims, 0, Shader::Outline, &mesh, part, nullptr, width}, transform,
                     material.GetColor(Material::kOutlineColor));
        batch.pass = std::max(batch.pass, Pass::Outlined);
        batch.shader = Shader::Lit;
        break;
    }
    AddPiece(batch, transform, color);
}

void DrawList::AddPiece(const Batch& batch, const Matrix& transform, Color color) {
    // Equal batches are joined, and a new one goes to the end. Pieces keep an index rather than a
    // pointer, since the list may move as it grows.
    const std::size_t index = std::ranges::find(batches, batch) - batches.begin();
    if (index == batches.size()) batches.push_back(batch);
    // The matrix is stored by columns, so it is transposed to get at its rows. The fourth is left
    // out because the shader puts 1 in its place. The depth is that of the mesh's origin.
    const Matrix rows = glm::transpose(transform);
    pieces.push_back({{{rows[0], rows[1], rows[2]}, color}, index, (viewProjection * transform[3]).z});
}

void DrawList::SortPieces() {
    // Transparent bodies go far to near even if that splits a batch. Within a solid batch the near
    // ones go first, so that what they hide is never shaded.
    const auto key = [this](std::uint32_t index) {
        const Piece& piece = pieces[index];
        const Batch& batch = batches[piece.batch];
        // Depths of 0.2 and 0.6 become -0.2 and -0.6 for transparent pieces, so the farther one is
        // drawn first. The index comes last and settles ties by the order of adding.
        return std::tuple(batch.pass, batch.sortingOrder, batch.pass == Pass::Transparent ? -piece.depth : 0,
                          piece.batch, batch.pass == Pass::Solid ? piece.depth : 0, index);
    };
    order.resize(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, key);
}

void DrawList::Draw() {
    if (pieces.empty()) return;
    SortPieces();
    instances.clear();
    // Instances are laid out in drawing order, so that each run of a batch is one unbroken stretch
    // of the buffer.
    for (const std::uint32_t index : order)
        instances.push_back(pieces[index].instance);
    instanceBuffer.Upload(instances);

    glEnable(GL_DEPTH_TEST);
    // Equal depths pass, so a later piece can be drawn on a surface that it coincides with.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    int flushed = 0;
    for (std::size_t first = 0, end = 0; first < order.size(); first = end) {
        const std::size_t batch = pieces[order[first]].batch;
        // A run ends where the batch changes. Transparent pieces sorted by depth may bring the
        // same batch back later as another run.
        while (end < order.size() && pieces[order[end]].batch == batch)
            ++end;
        DrawBatch(batches[batch], first, end - first);
        // A software driver fills pixels on other threads, but only once it is told to begin. The first
        // batch is the scenery, which keeps them busy longest; after that, each start costs a pass over the
        // picture.
        if (const int drawn = Gl::FrameStats().triangles;
            first == 0 || drawn - flushed >= kTrianglesPerFlush) {
            glFlush();
            flushed = drawn;
        }
    }
    glBindVertexArray(0);
    // Depth writes must be on again, or clearing the depth buffer would have no effect.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

// The switches are both the key and the head of the shader source, so batches that need the same
// features share one program, which is built at its first use.
Gl::Program& DrawList::ProgramFor(const Batch& batch) {
    std::string switches;
    if (batch.shader == Shader::Lit || batch.shader == Shader::Fill) switches += "#define LIT\n";
    if (batch.shader == Shader::Fill) switches += "#define FILLED\n";
    if (batch.shader == Shader::Outline) switches += "#define RIM\n";
    if (batch.texture) switches += "#define TEXTURED\n";

    if (const auto found = programs.find(switches); found != programs.end()) return found->second;
    return programs.try_emplace(switches, switches + kVertexShader, switches + kFragmentShader).first->second;
}

void DrawList::DrawBatch(const Batch& batch, std::size_t first, std::size_t count) {
    const bool opaque = batch.pass == Pass::Solid || batch.pass == Pass::Outlined;
    opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    // Rims, decals and glows are tested against the depth but leave it unchanged, so they hide
    // nothing that is drawn after them.
    glDepthMask(opaque || batch.pass == Pass::Transparent);

    Gl::Program& program = ProgramFor(batch);
    program.Use();
    program.Set("viewProjection", viewProjection);
    program.Set("toLight", kToLight);
    // In an orthographic view the direction to the viewer is the same everywhere, so one halfway
    // vector serves all vertices. The shader squares its cosine five times, which is a power of
    // 32.
    program.Set("halfway", glm::normalize(kToLight - cameraRotation * kForward));
    if (batch.shader == Shader::Fill) program.Set("level", batch.parameter);
    // The width is divided by the screen's shape so that it is equal both ways. On 1600 by 800
    // pixels, a width of 5 gives 0.005 across and 0.01 up, which is 4 pixels each.
    if (batch.shader == Shader::Outline)
        program.Set("rim", batch.parameter * kRimUnit * float(Screen::Height()) / Screen::Size());
    if (batch.texture) batch.texture->Bind();

    batch.mesh->Bind();
    // Attributes read from the buffer that is bound when they are set, so this must come after the
    // mesh is bound and before the loop.
    instanceBuffer.Bind();
    // The run's start goes into the offsets, as OpenGL ES 3.0 has no base instance for draw calls.
    // With 64 bytes per instance, input 2 of a run that starts at 10 lies at 640 + 32 = 672.
    for (int input = 0; input < int(sizeof(Instance) / sizeof(glm::vec4)); ++input)
        Gl::SetAttribute({.location = kFirstInstanceInput + input,
                          .components = 4,
                          .offset = first * sizeof(Instance) + input * sizeof(glm::vec4),
                          .stride = sizeof(Instance),
                          .perInstance = true});
    batch.mesh->DrawPart(batch.part, count);
}

} // namespace Engine
