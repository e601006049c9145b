/*
 * Assembles the home scene: the town first, then a canvas with the HUD and its three frames. The
 * frames start inactive, and HomeHUD opens HomeUI when it starts, while the settings and the map
 * teaser wait for a tap.
 */
#include "screens/home/HomeHUD.h"

#include "engine/ui/Canvas.h"
#include "screens/home/HomeUI.h"
#include "screens/home/MapHome.h"
#include "screens/settings/SettingUI.h"
#include "shell/SafeArea.h"
#include "widgets/Controls.h"
#include "widgets/CurrencyListener.h"

namespace Tovrin::Parkora {

void HomeHUD::OnStart() {
    Show<HomeUI>();
}

void HomeHUD::ShowSettingHome() {
    Show<SettingUI>(true, {}, false, false);
}

void HomeHUD::ShowUnlockMap() {
    Show<UnlockMapUI>(true, {}, false, false);
}

void BuildHomeScene(Node& scene) {
    AddMapHome(scene);

    Node& canvas = Ui::MakeCanvas(scene.AddChild("Canvas")).Owner();
    Node& node = Ui::AddRect(canvas, "HomeHUD").Owner();
    auto& hud = node.Add<HomeHUD>();
    AddHomeUI(node);
    AddSettingHomeUI(node);
    AddUnlockMapUI(node);
    // This has to follow the Add calls above, because the loop below relies on a complete list of
    // frames.
    hud.BindAllFrame();
    // Before they wake, so that no popup reports itself as seen.
    for (const Ref<Frame>& frame : hud.frames)
        frame->Owner().SetActive(false);
}

} // namespace Tovrin::Parkora
