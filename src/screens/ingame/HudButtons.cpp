/*
 * Holds the button actions that work on whichever HUD the scene has. They look up the FrameStack
 * at each tap, and do nothing if there is none.
 */
#include "screens/ingame/HudButtons.h"

#include "ads/AdsManager.h"
#include "analytics/Tracking.h"
#include "game/GameEvents.h"
#include "screens/settings/SettingUI.h"
#include "shell/Transition.h"
#include "widgets/HUD.h"

namespace Tovrin::Parkora {

void CloseCurrentButton::OnClickButton() {
    if (auto* hud = Scenes::Find<FrameStack>()) hud->HideCurrent();
}

void ReloadLevelButton::OnClickButton() {
    Tracking::Instance()->LogLevelCompleted(false);
    AdsManager::Instance()->DestroyBanner();
    // The callback is a static function because this button belongs to the scene being left and
    // may be gone when the new one has loaded.
    Transition::Instance()->LoadScene(loadSceneIdx, true, true, true, OnLoadSceneComplete);
}

void ReloadLevelButton::OnLoadSceneComplete() {
    AdsManager::Instance()->ShowBanner(LowerName(ScreenName::Home));
}

void SettingsButton::OnClickButton() {
    auto* hud = Scenes::Find<FrameStack>();
    if (!hud) return;
    hud->Show<SettingUI>(true, {}, false, false);
    Dispatch<GameEvents::OnGamePause>();
    Tracking::Instance()->LogButtonClick("setting_ingame", ToString(ScreenName::Ingame));
}

} // namespace Tovrin::Parkora
