/*
 * Connects the command line to a windowed run: App::Main reads the options and calls Play, which
 * opens the window and the speaker, starts the game and hands over to the window loop.
 */
#include "app/Game.h"
#include "app/Options.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/host/ImageFile.h"
#include "engine/host/Speaker.h"
#include "engine/host/WindowLoop.h"

namespace {

using namespace Engine;

Bitmap LoadIcon() {
    constexpr int kSide = 128;
    Bitmap icon;
    Log::Guard([&] { icon = ImageFile::LoadSvg(Application::AssetFolder() / "AppIcon.svg", kSide, kSide); });
    return icon;
}

void Play(const App::Options& options) {
    // Comes first, because StartGame registers with a run that already exists.
    Runtime runtime(options.runtime);
    Window::Open({Application::kProductName, LoadIcon(), options.size});
    Speaker::Open();
    App::StartGame(runtime, options.scene);
    RunInWindow(runtime);
}

} // namespace

int main(int argc, char** argv) {
    return App::Main(App::Program::Game, argc, argv, Play);
}
