#pragma once

#include "art/Layer.h"
#include "art/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

/// The look of the UI: finished pieces, each added as a new child of `parent`. Lengths are canvas
/// units, of which the screen is 1080 wide. A surface is drawn for the height in its placement
/// and stretches to any width. `widgets/Controls.h` adds the feel to buttons and toggles.
namespace Art::Skin {

using Engine::Node;
using Engine::Vector2;
using Palette::Tone;
namespace Ui = Engine::Ui;

/// The least width and height of anything that is tapped: 48 dp.
inline constexpr float kTouchSize = 144;

/// The picture "assets/Icons/<name>.svg".
Ui::Sprite Icon(const std::string& name);

/// An outlined, raised surface with a highlight, a lip and a shadow.
Ui::Sprite Raised(const Tone& tone, float height, float radius);
/// A flat, white, rounded rectangle that stretches both ways, to be tinted.
Ui::Sprite Rounded(float radius);

/// White letters with a navy outline.
Ui::TextStyle Outlined(float size);

Ui::Label& AddLabel(Node& parent, std::string name, const Ui::Placement& placement, std::string text,
                    float size, Engine::Color color = Engine::kWhite);
/// Plain text that wraps, for a pale panel.
Ui::Label& AddBodyText(Node& parent, std::string name, const Ui::Placement& placement, std::string text,
                       float size = 44, Engine::Color color = Palette::kNavy);
/// The node is named after the icon.
Ui::Image& AddIcon(Node& parent, const std::string& icon, const Ui::Placement& placement);

/// A button with a caption, an icon before it, or both. The two stay centred together as the
/// caption changes; `CaptionOf` finds the label.
Ui::Button& AddButton(Node& parent, std::string name, const Ui::Placement& placement, const Tone& tone,
                      std::string caption, const std::string& icon = {});
/// A rounded square, or a disc, that holds the child "Icon".
Ui::Button& AddIconButton(Node& parent, std::string name, const Ui::Placement& placement, const Tone& tone,
                          const std::string& icon);
Ui::Button& AddRoundButton(Node& parent, std::string name, const Ui::Placement& placement, const Tone& tone,
                           const std::string& icon);
/// The red cross on the top right corner of `panel`.
Ui::Button& AddCloseButton(Node& panel, std::string name);

/// The label of a button, ribbon, pill, badge or progress bar.
Ui::Label& CaptionOf(const Engine::Component& piece);

/// The cream card of a popup. It catches taps.
Ui::Image& AddPanel(Node& parent, std::string name, const Ui::Placement& placement,
                    const Tone& tone = Palette::kCreamTone);
/// An outlined, sunken area of a panel, for a picture or a list.
Ui::Image& AddWell(Node& parent, std::string name, const Ui::Placement& placement,
                   Engine::Color color = Palette::kCreamTone.lip);
/// A raised plate with a heading; `AddTitle` lays one across the top edge of a panel.
Ui::Image& AddRibbon(Node& parent, std::string name, const Ui::Placement& placement, const Tone& tone,
                     std::string caption);
Ui::Image& AddTitle(Node& panel, const Tone& tone, std::string caption);
/// A dark counter with an icon over its left end.
Ui::Image& AddPill(Node& parent, std::string name, const Ui::Placement& placement, const std::string& icon,
                   std::string caption);
/// A small tag on the top right corner of `parent`, as wide as its first caption needs.
Ui::Image& AddBadge(Node& parent, std::string name, const Tone& tone, std::string caption);

struct ProgressBar {
    Ui::Image& track;
    Ui::Image& fill; ///< Set its `fillAmount`.
};
ProgressBar AddProgressBar(Node& parent, std::string name, const Ui::Placement& placement,
                           const Tone& tone = Palette::kGoldTone);

struct Toggle {
    Ui::Button& button;
    Ui::RectTransform& knob; ///< Belongs 0.6 of its own width to either side of the middle.
    Ui::Sprite on;
    Ui::Sprite off;
};
inline constexpr Vector2 kToggleSize{220, kTouchSize};
Toggle AddToggle(Node& parent, std::string name, const Ui::Placement& placement);

Ui::TextField& AddTextField(Node& parent, std::string name, const Ui::Placement& placement,
                            std::string placeholder);

} // namespace Art::Skin
