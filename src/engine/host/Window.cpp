/*
 * Opens either a visible window or a hidden offscreen one, each with its OpenGL ES 3 context, and
 * holds them in one state per run. Both ways close what was open, set the SDL hints, start video
 * and then create window and context; the hints come first because SDL reads them when it picks a
 * driver. A failure leaves by exception and may leave the state half built, which the next Close
 * or the destructor takes down.
 */
#include "engine/host/Window.h"

#include "engine/base/PerRun.h"
#include "engine/host/Screen.h"
#include "engine/render/Gl.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>

namespace Engine::Window {
namespace {

constexpr Size kSmallest{180, 320};
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Graphics drivers keep memory in globals, which is lost each time that SDL unloads them.
void KeepLibrariesLoaded() {
    // The names are gathered first and reopened after the walk, so that dlopen is not called from
    // inside the loader's own callback.
    std::vector<std::string> names;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        // Zero keeps the walk going; any other value would end it.
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

struct State {
    ~State() { Close(); }

    void StartVideo() {
        // Through EGL everywhere, as on a phone.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // SDL counts its starts, so the flag pairs one start with the one quit in Close.
        if (!videoStarted && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("There is no display to open a window on");
        videoStarted = true;
    }

    void Create(const std::string& title, Size size, Uint32 flags) {
        // SDL applies these attributes to windows and contexts created later, so they must come
        // before SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, flags | SDL_WINDOW_OPENGL);
        // With no window the context is not tried, so SDL_GetError in the message still tells why
        // the window failed.
        native = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!native) Fail("OpenGL ES 3 is not available");
        KeepLibrariesLoaded();
        // SDL_GL_CreateContext has made the native context current by now. This is the last step,
        // so IsOpen is true only when all the earlier ones succeeded.
        context.emplace();
    }

    void Close() {
        // Takes things down in reverse order: the wrapper goes while the native context still
        // exists, and the context before its window. Each field is cleared as it is released, so a
        // second Close does nothing.
        context.reset();
        if (native) SDL_GL_DeleteContext(std::exchange(native, nullptr));
        if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
        if (std::exchange(videoStarted, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext native = nullptr;
    std::optional<Gl::Context> context;
};

/// With no display, SDL falls back on a driver that shows nothing. Only the user may ask for that.
void RequireDisplay() {
    // SDL names no driver before video has started, so this must follow StartVideo.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(wanted && wanted == driver))
        throw std::runtime_error("There is no display to open a window on");
}

Size DefaultSize() {
    SDL_Rect usable;
    int height = Screen::kDefaultHeight;
    // A usable height of 800 gives 736, and so a window 414 wide. One of 1080 would give 993,
    // which is cut to 960. If the display can't be measured, the height stays 960.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        height = std::clamp(int(float(usable.h) * kShareOfDisplay), kSmallest.height, height);
    return {height * Screen::kDefaultWidth / Screen::kDefaultHeight, height};
}

void SetIcon(SDL_Window* window, Bitmap icon) {
    if (icon.pixels.empty()) return;
    // The surface only borrows the pixels, and SDL makes its own copy for the window, so both may
    // go when this returns.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                           icon.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace

void Open(const Options& options) {
    State& state = PerRun<State>();
    state.Close();
    // The click that brings the window forward is a tap like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Trying Wayland where there is none prints complaints of its own. SDL_VIDEODRIVER still overrides this.
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    state.StartVideo();
    RequireDisplay();
    state.Create(options.title, options.size.value_or(DefaultSize()),
                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(state.window, kSmallest.width, kSmallest.height);
    SetIcon(state.window, options.icon);

    // On a high-DPI display the window has more pixels than the size asked for, so the drawable is
    // measured instead.
    Size pixels;
    SDL_GL_GetDrawableSize(state.window, &pixels.width, &pixels.height);
    Screen::SetWindowSize(pixels.width, pixels.height);
}

void OpenOffscreen() {
    State& state = PerRun<State>();
    state.Close();
    // SDL would turn SIGINT and SIGTERM into events, which nobody reads here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority beats an SDL_VIDEODRIVER set in the environment. The hint is reset
    // once video runs, so that a later Open chooses its driver afresh.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    state.StartVideo();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    state.Create("", kSmallest, SDL_WINDOW_HIDDEN);
}

bool IsOpen() {
    return PerRun<State>().context.has_value();
}

SDL_Window* Native() {
    return PerRun<State>().window;
}

} // namespace Engine::Window
