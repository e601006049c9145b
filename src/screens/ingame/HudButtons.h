#pragma once

#include "game/Parkora.h"
#include "shell/ScreenName.h"
#include "widgets/ButtonEffect.h"

namespace Tovrin::Parkora {

/// Closes the top frame of the scene's HUD.
class CloseCurrentButton : public ButtonEffect {
    void OnClickButton() override;
};

/// Gives the level up as lost, and loads a scene.
class ReloadLevelButton : public ButtonEffect {
public:
    int loadSceneIdx = SceneIndex::kHome;

    /// Asks for the home banner, whichever scene was loaded.
    static void OnLoadSceneComplete();

private:
    void OnClickButton() override;
};

/// Opens the settings of the scene's HUD, and pauses the game.
class SettingsButton : public ButtonEffect {
    void OnClickButton() override;
};

} // namespace Tovrin::Parkora
