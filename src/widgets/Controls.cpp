/*
 * Joins the skin's plain pieces with the components that make them act, and registers the builders
 * of widgets that are fetched by resource path, the sound player among them.
 */
#include "widgets/Controls.h"

#include "widgets/LoadingMask.h"
#include "widgets/NoticeText.h"
#include "widgets/SFX.h"

namespace Zor {

Ui::Button& WithEffect(Ui::Button& button) {
    button.Owner().Add<ButtonEffect>();
    return button;
}

ToggleEffect& AddToggle(Node& parent, std::string name, const Ui::Placement& placement) {
    const Skin::Toggle look = Skin::AddToggle(parent, std::move(name), placement);
    auto& toggle = look.button.Owner().Add<ToggleEffect>();
    toggle.dotIcon = look.knob;
    toggle.onSprite = look.on;
    toggle.offSprite = look.off;
    // Comes after the knob and sprites are assigned, since it uses them. It places the knob at
    // once, so a new switch does not slide into view.
    toggle.Preview(true);
    return toggle;
}

Ui::Button& AddBackgroundButton(Node& hud, Color color) {
    Node& node = Ui::AddBlocker(hud, "backgroundButton", color).Owner();
    node.SetActive(false);
    return node.Add<Ui::Button>();
}

void RegisterWidgetResources() {
    Resources::RegisterTemplate(SFX::ResourcePath(), SFX::Build);
    Resources::RegisterTemplate(ResourcePathOf<NoticeText>(), NoticeText::Build);
    Resources::RegisterTemplate(ResourcePathOf<LoadingMask>(), LoadingMask::Build);
}

} // namespace Zor
