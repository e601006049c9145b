/*
 * Times drawing at two levels: the engine's full frame under a HUD, and a bare OpenGL scene to
 * hold it against. BusyFrame goes through Runtime and Renderer. BareGlFrame builds its mesh with
 * MakeBareScene, draws it into a multisampled framebuffer and resolves that into a plain one. Its
 * draw lambda relies on the program, vertex array, viewport and enabled tests that the setup
 * leaves in place.
 */
#include "Footprint.h"
#include "art/Skin.h"
#include "engine/host/Application.h"
#include "engine/host/Runtime.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "support/BusyLevel.h"
#include "support/TempFolder.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

using namespace Engine;
using namespace Art;

constexpr int kWidth = Screen::kDefaultWidth;
constexpr int kHeight = Screen::kDefaultHeight;

void ShowHud() {
    using namespace Ui::Anchor;
    using Ui::At;
    Node& canvas = Ui::MakeCanvas(Node::Create("Hud")).Owner();
    Skin::AddButton(canvas, "Coins", At(kTopLeft, {170, -95}, {280, 100}), Palette::kGoldTone, "1,240",
                    "coin");
    Skin::AddButton(canvas, "Level", At(kTop, {0, -95}, {340, 110}), Palette::kBlueTone, "Level 24");
    Skin::AddButton(canvas, "Keys", At(kTopRight, {-110, -240}, {180, 90}), Palette::kGreyTone, "7", "key");
    Skin::AddIconButton(canvas, "Settings", At(kTopRight, {-100, -95}, {144, 144}), Palette::kBlueTone,
                        "gear");
    // Steps of 230 put the three buttons at -230, 0 and 230, centred on the anchor.
    float x = -230;
    for (const char* icon : {"shuffle", "people", "plane"}) {
        Node& button =
            Skin::AddIconButton(canvas, icon, At(kBottom, {x, 270}, {172, 180}), Palette::kBlueTone, icon)
                .Owner();
        Skin::AddBadge(button, "Badge", Palette::kGoldTone, "Free");
        x += 230;
    }
}

/// A whole frame, logic and drawing, of the fullest level under a full HUD.
void BusyFrame(benchmark::State& state) {
    const Testing::TempFolder folder;
    Runtime runtime({.dataFolder = folder.Path(), .assetFolder = Application::ProgramFolder() / "assets"});
    Testing::ShowBusyLevel();
    ShowHud();

    // One untimed frame is drawn first, so the loop does not begin with the scene's first draw.
    Gl::Stats stats = Renderer::DrawFrame();
    Renderer::Finish();
    for (auto _ : state) {
        runtime.Frame(1.0 / 60);
        // Overwritten each time, so the counters describe the last frame.
        stats = Renderer::DrawFrame();
        Renderer::Finish();
    }
    state.counters["triangles"] = stats.triangles;
    state.counters["drawCalls"] = stats.drawCalls;
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Uploaded as it lies in memory; the attribute setup takes its offsets and stride from this
// struct.
struct BareVertex {
    Vector3 position;
    Vector3 normal;
};

/// A full-screen ground, and 100 balls of 400 triangles each that cover about what the cars do.
void MakeBareScene(std::vector<BareVertex>& vertices, std::vector<std::uint32_t>& indices) {
    // Appends a grid of columns by rows cells. The callback gets each vertex's share of the way
    // across and up, from 0 to 1 inclusive, so a grid has one more vertex than cells in both
    // directions.
    const auto addGrid = [&](int columns, int rows, const std::function<BareVertex(Vector2)>& vertexAt) {
        // Indices count from here, since all grids share one vertex list.
        const auto first = std::uint32_t(vertices.size());
        for (int row = 0; row <= rows; ++row)
            for (int column = 0; column <= columns; ++column)
                vertices.push_back(vertexAt(Vector2(column, row) / Vector2(columns, rows)));
        for (int cell = 0; cell < columns * rows; ++cell) {
            // Each row has one vertex more than it has cells, hence the added row number. With 20
            // columns, cell 25 is row 1, column 5, and its low corner is vertex 26, or 1 * 21 + 5;
            // the corner above it is 47.
            const std::uint32_t low = first + cell + cell / columns;
            const std::uint32_t high = low + columns + 1;
            // Both triangles wind the same way, which matters because face culling is on.
            indices.insert(indices.end(), {low, low + 1, high, low + 1, high + 1, high});
        }
    };
    // Covers clip space from -1 to 1 at depth 0.9, behind the balls, which stay within 0.1 of
    // depth 0.
    addGrid(1, 1, [](Vector2 share) { return BareVertex{{share * 2.f - 1.f, 0.9f}, -kForward}; });
    for (int ball = 0; ball < 100; ++ball) {
        // Centres run from -0.81 to 0.81 on both axes, so with a radius of 0.085 the outermost
        // balls still fit on the screen.
        const Vector3 middle((Vector2(ball % 10, ball / 10) - 4.5f) * 0.18f, 0);
        // 20 by 10 cells of two triangles make the 400.
        addGrid(20, 10, [&](Vector2 share) {
            // Runs from pole to pole and once around. The sign of the turn sets the winding, so
            // reversing it would turn the balls inside out for culling.
            const Vector3 normal = Euler(90 - 180 * share.y, -360 * share.x, 0) * kForward;
            return BareVertex{middle + normal * Vector3(0.085f, 0.06f, 0.1f), normal};
        });
    }
}

// The first buffer becomes the colour attachment and a second one the depth attachment; a span of
// one gives a target without depth. Zero samples means plain storage. The framebuffer stays bound
// afterwards.
void BindBareTarget(Gl::Handle& framebuffer, int samples, std::span<Gl::Handle> buffers) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    for (Gl::Handle& buffer : buffers) {
        const bool colors = &buffer == &buffers.front();
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, colors ? GL_RGBA8 : GL_DEPTH_COMPONENT16,
                                         kWidth, kHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, colors ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT,
                                  GL_RENDERBUFFER, buffer.Name());
    }
}

/// The yardstick: 40,000 lit triangles over a ground in one call, with the same multisampling.
void BareGlFrame(benchmark::State& state) {
    Footprint footprint;
    const Testing::TempFolder folder;
    const Runtime runtime({.dataFolder = folder.Path()});
    // Has to precede the Gl objects below, as OpenGL calls need a current context.
    Window::OpenOffscreen();

    Gl::Program program(R"(
        layout(location = 0) in vec3 position;
        layout(location = 1) in vec3 normal;
        out vec4 shade;
        void main() {
            gl_Position = vec4(position, 1.0);
            shade = vec4(vec3(0.2, 0.5, 0.9) * (0.7 + 0.3 * dot(normal, vec3(-0.48, 0.8, -0.36))), 1.0);
        })",
                        "in vec4 shade; out vec4 result; void main() { result = shade; }");
    program.Use();

    std::vector<BareVertex> vertices;
    std::vector<std::uint32_t> indices;
    MakeBareScene(vertices, indices);
    Gl::VertexArray array;
    Gl::Buffer vertexBuffer;
    Gl::Buffer indexBuffer(Gl::Buffer::Holds::Indices);
    // Bound first, because a vertex array records the index buffer and the attributes that are set
    // while it is bound.
    array.Bind();
    vertexBuffer.Upload(vertices);
    indexBuffer.Upload(indices);
    // An attribute refers to the vertex buffer bound at this moment, so the upload comes before
    // it.
    Gl::SetAttribute({0, 3, offsetof(BareVertex, position), sizeof(BareVertex)});
    Gl::SetAttribute({1, 3, offsetof(BareVertex, normal), sizeof(BareVertex)});

    using Gl::Handle, Gl::Kind;
    Handle sampled(Kind::Framebuffer);
    Handle merged(Kind::Framebuffer);
    // Colour and depth for the multisampled target, then colour for the resolved one.
    Handle buffers[] = {Handle(Kind::Renderbuffer), Handle(Kind::Renderbuffer), Handle(Kind::Renderbuffer)};
    BindBareTarget(sampled, 4, std::span(buffers).first(2));
    BindBareTarget(merged, 0, std::span(buffers).last(1));
    glViewport(0, 0, kWidth, kHeight);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);

    const auto draw = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, sampled.Name());
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Gl::DrawTriangles(0, indices.size());
        // Rebinds only the draw side; the multisampled framebuffer stays bound for reading and is
        // the source of the blit.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, merged.Name());
        // Resolving samples requires both rectangles to be equal, and the colour formats to match.
        glBlitFramebuffer(0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // Waits for the GPU, so the time covers the drawing and not just the queueing of commands.
        glFinish();
    };
    draw();
    footprint.FirstFrameDrawn();
    for (auto _ : state)
        draw();
    footprint.Report(state);
    // Comes to 40,002 with the two triangles of the ground.
    state.counters["triangles"] = double(indices.size()) / 3;
}
BENCHMARK(BareGlFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

} // namespace
