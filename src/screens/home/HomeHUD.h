#pragma once

#include "game/Parkora.h"
#include "widgets/HUD.h"

namespace Tovrin::Parkora {

/// The home scene's frames: `HomeUI`, and the two popups that open over it.
class HomeHUD : public HUD<HomeHUD> {
public:
    void ShowSettingHome();
    void ShowUnlockMap();

private:
    void OnAwake() override { HideAll(false); }
    void OnStart() override;
};

void BuildHomeScene(Node& scene);

} // namespace Tovrin::Parkora
