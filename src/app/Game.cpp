/*
 * Fills the run's registries with templates, start-up hooks and scenes, then starts the run in the
 * scene that was asked for. StartGame has to register before it looks the scene up, because
 * FindScene searches what RegisterGame has put there. Each scene is registered as a function that
 * fills the node it is given.
 */
#include "app/Game.h"

#include "analytics/KorvaneTrackingEvent.h"
#include "app/Bootstrap.h"
#include "debug/Cheats.h"
#include "debug/DebugScenes.h"
#include "engine/host/Runtime.h"
#include "engine/scene/Scenes.h"
#include "game/LevelScene.h"
#include "korvane/Korvane.h"
#include "screens/home/HomeHUD.h"
#include "screens/ingame/IngameHUD.h"
#include "shell/InternetChecking.h"
#include "shell/ShellResources.h"
#include "shell/loading/FirstLoading.h"
#include "widgets/Controls.h"

namespace App {

using namespace Engine;

namespace {

// A number is compared as text, so "1" and "Home" both give 1, but "01" matches no index and,
// unless a scene has that name, throws.
int FindScene(std::string_view scene) {
    for (int index = 0; index < Scenes::Count(); ++index)
        if (scene == std::to_string(index) || Scenes::IndexOf(scene) == index) return index;
    throw std::runtime_error("There is no scene '" + std::string(scene) + "'");
}

} // namespace

void RegisterGame() {
    Zor::RegisterWidgetResources();
    Tovrin::Parkora::RegisterGameResources();
    Zor::RegisterShellResources();

    Korvane::RegisterSdk();
    Runtime::AddStartupHook(StartupStage::BeforeSplashScreen,
                            Zor::Api::Analytics::KorvaneTrackingEvent::OnBeforeSplashScreen);
    Runtime::AddStartupHook(StartupStage::BeforeFirstScene, Zor::Bootstrap::OnBeforeFirstScene);
    Runtime::AddStartupHook(StartupStage::BeforeFirstScene, Zor::InternetChecking::OnBeforeFirstScene);

    // In the order of their build indices.
    Scenes::Register("FirstLoading", Zor::BuildFirstLoadingScene);
    // The cheats join the same root once the scene's own nodes are there.
    Scenes::Register("Home", [](Node& scene) {
        Tovrin::Parkora::BuildHomeScene(scene);
        Zor::AddHomeCheats(scene);
    });
    Scenes::Register("Game", [](Node& scene) {
        Tovrin::Parkora::BuildGameScene(scene);
        Zor::AddLevelCheats(scene);
    });
    Zor::Test::RegisterDebugTools();
}

void StartGame(Runtime& runtime, std::string_view scene) {
    RegisterGame();
    runtime.Start(FindScene(scene));
}

} // namespace App
