#include "app/Game.h"

#include "debug/WidgetGallery.h"
#include "engine/host/Runtime.h"
#include "engine/scene/Scenes.h"
#include "game/LevelScene.h"
#include "screens/ingame/IngameHUD.h"
#include "shell/ShellResources.h"
#include "widgets/Controls.h"

namespace App {

using namespace Engine;

namespace {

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

    // In the order of their build indices.
    Scenes::Register("TestCommon", Zor::Test::BuildWidgetGallery);
    Scenes::Register("Game", Tovrin::Parkora::BuildGameScene);
}

void StartGame(Runtime& runtime, std::string_view scene) {
    RegisterGame();
    runtime.Start(FindScene(scene));
}

} // namespace App
