#pragma once

#include "art/Skin.h"
#include "widgets/ButtonEffect.h"

/// The skin's pieces with their behaviour, for builders.
namespace Zor {

namespace Skin = Art::Skin;
namespace Palette = Art::Palette;

/// Gives a button the common feel: `bntPlay = WithEffect(Skin::AddButton(...))`.
Ui::Button& WithEffect(Ui::Button& button);

/// A switch of the size `Skin::kToggleSize`, set to on.
ToggleEffect& AddToggle(Node& parent, std::string name, const Ui::Placement& placement);

/// The dimming layer of a HUD, switched off. Add it before the frames.
Ui::Button& AddBackgroundButton(Node& hud, Color color = Palette::kDim);

/// A pill that shows a balance: `AddCounter<CoinListener>(bar, placement, "coin")`.
template <class Listener>
Listener& AddCounter(Node& parent, const Ui::Placement& placement, const std::string& icon) {
    Ref<Listener> listener;
    // Built asleep, so that the listener has its label before it is enabled.
    Node::Build(icon + "Counter", &parent, [&](Node& node) {
        Ui::RectTransform::Of(node).SetPlacement(placement);
        listener = node.Add<Listener>();
        listener->currencyText =
            Skin::CaptionOf(Skin::AddPill(node, "Pill", Ui::At({}, placement.size), icon, ""));
    });
    return *listener;
}

/// Registers the templates of the toast and of the loading mask.
void RegisterWidgetResources();

} // namespace Zor
