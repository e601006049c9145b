/*
 * Turns SDL events into queued input and application state, and runs one frame per pass until a
 * quit is requested. Each pass drains the events, fits the screen to the window, runs the frame,
 * draws it unless minimised, and sleeps until the next one is due. Pointer positions are converted
 * while events are drained, so they use the viewport set before this pass's FollowWindow.
 */
#include "engine/host/WindowLoop.h"

#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Runtime.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Input::Phase;

/// While minimised, a few frames a second still deliver what the services answer.
constexpr int kHiddenFrameRate = 5;
constexpr int kFallbackFrameRate = 60;

class Loop {
public:
    void Run(Runtime& runtime) {
        // Asks for vertical sync, so the swap may wait as well and the display's rate can hold
        // frames below the target.
        SDL_GL_SetSwapInterval(1);
        auto last = SteadyClock::now();
        auto due = last;
        while (!Application::IsQuitRequested()) {
            for (SDL_Event event; SDL_PollEvent(&event);)
                Handle(event);
            FollowWindow();

            const auto now = SteadyClock::now();
            // The exchange yields the previous start and stores the new one, so no time is lost
            // between frames. The first frame gets almost zero seconds.
            runtime.Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
            if (!minimised) Log::Guard([this] { Show(); });

            // A late frame is not made up for by hurrying the next ones.
            due = std::max(due + FramePeriod(), SteadyClock::now());
            // With a 20 ms period and a due time of 100, a frame done at 110 sleeps until 120, but
            // one done at 150 moves the due time to 150 and goes straight on.
            std::this_thread::sleep_until(due);
        }
    }

private:
    SteadyClock::duration FramePeriod() const {
        const int target = Application::TargetFrameRate();
        // Being minimised wins over the target, and a target of zero or less means the fallback,
        // which also keeps the division below valid. A target of 50 gives 20 ms; minimised, the
        // period is 200 ms.
        const int rate = minimised ? kHiddenFrameRate : target > 0 ? target : kFallbackFrameRate;
        return SteadyClock::duration(std::chrono::seconds(1)) / rate;
    }

    void Show() {
        Renderer::DrawFrame();
        Renderer::CopyToWindow();
        SDL_GL_SwapWindow(window);
    }

    void FollowWindow() {
        // Measured on every pass, so no resize event has to be handled.
        const Vector2 pixels = Measure(SDL_GL_GetDrawableSize);
        Screen::SetWindowSize(int(pixels.x), int(pixels.y));
        if (Application::KeepsScreenAwake())
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }

    Vector2 Measure(void (*get)(SDL_Window*, int*, int*)) const {
        int width = 0;
        int height = 0;
        get(window, &width, &height);
        // MousePoint divides by this result, so neither side may be zero.
        return {std::max(width, 1), std::max(height, 1)};
    }

    /// From a share of the window's size, which is how fingers come.
    Vector2 ScreenPoint(Vector2 share) const {
        // In a 1080 by 1920 drawable the share (0.5, 0.25) is window pixel (540, 480), which
        // becomes screen point (540, 1440). If that window measures 540 by 960 units, the mouse at
        // (270, 240) gives the same share.
        return Screen::FromWindow(share * Measure(SDL_GL_GetDrawableSize));
    }

    /// On a high-DPI display the mouse counts in larger units than pixels.
    Vector2 MousePoint(int x, int y) const { return ScreenPoint(Vector2(x, y) / Measure(SDL_GetWindowSize)); }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_APP_LOWMEMORY: return void(Log::Guard([] { Application::LowMemory().Emit(); }));
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_MOUSEBUTTONDOWN: return HandleButton(event.button, Phase::Began);
        case SDL_MOUSEBUTTONUP: return HandleButton(event.button, Phase::Ended);
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. Without this check, here and in
            // HandleButton, one finger would act both as itself and as the mouse.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::QueuePointer(Phase::Moved, MousePoint(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEWHEEL:
            return Input::QueueWheel(MousePoint(event.wheel.mouseX, event.wheel.mouseY),
                                     event.wheel.preciseY);
        case SDL_FINGERDOWN: return HandleFinger(event.tfinger, Phase::Began);
        case SDL_FINGERMOTION: return HandleFinger(event.tfinger, Phase::Moved);
        case SDL_FINGERUP: return HandleFinger(event.tfinger, Phase::Ended);
        case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return LoseFocus();
        // A minimised window can no longer follow its presses, so they are cancelled just as when
        // the focus goes.
        case SDL_WINDOWEVENT_MINIMIZED: LoseFocus(); return SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetMinimised(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetMinimised(false); return Application::SetFocus(true);
        }
    }

    void LoseFocus() {
        // The cancelling waits in the queue until the next Input::Dispatch, behind the events
        // already there, while the focus changes at once.
        Input::QueueCancelAll();
        Application::SetFocus(false);
    }

    void SetMinimised(bool now) {
        minimised = now;
        Application::SetPaused(Application::PausedBy::System, now);
    }

    void HandleButton(const SDL_MouseButtonEvent& event, Phase phase) const {
        if (event.button == SDL_BUTTON_LEFT && event.which != SDL_TOUCH_MOUSEID)
            Input::QueuePointer(phase, MousePoint(event.x, event.y));
    }

    void HandleFinger(const SDL_TouchFingerEvent& event, Phase phase) const {
        // A touchpad reports fingers too, but those move the mouse.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // Pointer 0 is the mouse.
        const int pointer = int(event.fingerId & 0xffffff) + 1;
        // The mask keeps the low 24 bits of a 64-bit id, so it fits an int and pointers run from 1
        // to 16777216.
        Input::QueuePointer(phase, ScreenPoint({event.x, event.y}), pointer);
    }

    static void HandleKey(const SDL_KeyboardEvent& event) {
        const SDL_Keycode key = event.keysym.sym;
        if (event.state == SDL_RELEASED) {
            // Back acts on release, the other keys on press. Key repeats arrive as further
            // presses, so holding Backspace goes on deleting.
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::QueueKey(Input::Key::Back);
        } else if (key == SDLK_BACKSPACE) {
            Input::QueueKey(Input::Key::Backspace);
        } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            Input::QueueKey(Input::Key::Enter);
        }
    }

    // Read once when the loop is built, so the window must be open before that and must not be
    // reopened while the loop runs.
    SDL_Window* window = Window::Native();
    bool minimised = false;
};

} // namespace

void RunInWindow(Runtime& runtime) {
    Loop().Run(runtime);
}

} // namespace Engine
