/*
 * Draws a frame into off-screen pictures and hands the result to the window or to a bitmap. The
 * world goes into a multisampled picture, which is merged into a plain one, and the UI is drawn on
 * top of that. `CopyToWindow` and `Screenshot` both read the plain picture, so `CopyToWindow`
 * needs a `DrawFrame` before it, while `Screenshot` draws its own. The targets and the draw list
 * live in the per-run state and are reused from frame to frame.
 */
#include "engine/render/Renderer.h"

#include "engine/base/PerRun.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Ui.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine::Renderer {
namespace {

constexpr int kSamples = 4;
constexpr Color kBarColor = Rgb(0x1b2036);

/// A picture of the screen's size to draw into.
class Target {
public:
    Target(int samples, GLenum secondFormat, GLenum secondAttachment)
        : samples(samples), secondFormat(secondFormat), secondAttachment(secondAttachment) {}

    void Bind(GLenum role) { glBindFramebuffer(role, framebuffer.Name()); }

    void BindForDrawing() {
        // Asked before `Bind`, which makes the framebuffer. A new context or a changed screen size
        // calls for new storage.
        const bool fits = framebuffer.Exists() && size == Screen::Size();
        Bind(GL_FRAMEBUFFER);
        glViewport(0, 0, Screen::Width(), Screen::Height());
        if (fits) return;
        size = Screen::Size();
        Attach(colors, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        Attach(second, secondFormat, secondAttachment);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("The graphics driver cannot draw a picture of this size");
    }

private:
    void Attach(Gl::Handle& buffer, GLenum format, GLenum attachment) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, Screen::Width(), Screen::Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    }

    int samples;
    GLenum secondFormat;
    GLenum secondAttachment;
    Vector2 size;
    Gl::Handle framebuffer{Gl::Kind::Framebuffer};
    Gl::Handle colors{Gl::Kind::Renderbuffer};
    Gl::Handle second{Gl::Kind::Renderbuffer};
};

struct State {
    Target world{kSamples, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT};
    /// The UI smooths its own edges, so it is drawn after the samples have been merged.
    Target screen{0, GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT};
    DrawList list;
};

void Clear(Color color, GLbitfield alsoClear = 0) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | alsoClear);
}

// Writes to whatever framebuffer is bound for drawing, so bind that first. Nothing is scaled, and
// a multisampled source must land at 0, 0, as GL merges samples only between equal rectangles.
void Copy(Target& from, int x, int y) {
    from.Bind(GL_READ_FRAMEBUFFER);
    glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), x, y, x + Screen::Width(),
                      y + Screen::Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void DrawWorld(State& state) {
    const Camera* camera = Camera::Main();
    if (!camera || Drawable::Shown().empty()) {
        // Leaves `screen` bound for drawing, as the full path does, before the UI's turn comes.
        state.screen.BindForDrawing();
        Clear(camera ? camera->Background() : kBarColor);
        return;
    }

    // `Begin` comes first, as drawables ask the list what the camera sees while adding themselves.
    state.list.Begin(*camera);
    for (const Drawable* drawable : Drawable::Shown())
        drawable->AddTo(state.list);
    state.world.BindForDrawing();
    Clear(camera->Background(), GL_DEPTH_BUFFER_BIT);
    state.list.Draw();

    state.screen.BindForDrawing();
    Copy(state.world, 0, 0);
}

} // namespace

Gl::Stats DrawFrame() {
    if (!Window::IsOpen()) Window::OpenOffscreen();
    Gl::FrameStats() = {};
    DrawWorld(PerRun<State>());
    Ui::Draw();
    return Gl::FrameStats();
}

void Finish() {
    if (Window::IsOpen()) glFinish();
}

Bitmap Screenshot() {
    DrawFrame();
    Bitmap shot(Screen::Width(), Screen::Height());
    PerRun<State>().screen.Bind(GL_READ_FRAMEBUFFER);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    // GL gives the bottom row first, so rows change places: of 5, 0 with 4 and 1 with 3, while 2
    // stays.
    for (int y = 0; y < shot.height / 2; ++y)
        std::swap_ranges(&shot.At(0, y), &shot.At(0, y) + shot.width, &shot.At(0, shot.height - 1 - y));
    for (Pixel& pixel : shot.pixels)
        pixel.a = 255;
    return shot;
}

void CopyToWindow() {
    const Screen::Area viewport = Screen::Viewport();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Clearing is not confined to the viewport, so this also paints the bars around the picture.
    Clear(kBarColor);
    Copy(PerRun<State>().screen, viewport.x, viewport.y);
}

} // namespace Engine::Renderer
