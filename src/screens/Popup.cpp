/*
 * Builds the common parts of popups. The short MakePopup dims the screen and adds the main frame;
 * the longer one calls it and puts a titled panel inside. Callers add their content to the node
 * returned.
 */
#include "screens/Popup.h"

#include "widgets/DisplayHelpers.h"

namespace Tovrin::Parkora {

/// Popups are centred in what the banner leaves of the screen.
constexpr float kLiftAboveBanner = 40;
constexpr float kRayDegreesPerFrame = -0.3f;

Node& MakePopup(Frame& frame) {
    frame.staysOnTop = true;
    frame.bg = Ui::AddBlocker(frame.Owner(), "bg", Palette::kDim);
    frame.mainFrame =
        Ui::AddRect(frame.Owner(), "mainFrame", Ui::At({0, kLiftAboveBanner}, Ui::kReferenceResolution))
            .Owner();
    return *frame.mainFrame;
}

Node& MakePopup(Frame& frame, Vector2 panelSize, const Palette::Tone& tone, std::string title) {
    Node& panel = Skin::AddPanel(MakePopup(frame), "Panel", Ui::At({}, panelSize)).Owner();
    Skin::AddTitle(panel, tone, std::move(title));
    return panel;
}

Node& AddShowcase(Node& panel, const Ui::Placement& placement, Color color) {
    Node& well = Skin::AddWell(panel, "Showcase", placement, color).Owner();
    Node& window = Ui::AddImage(well, "Window", Ui::Stretch(6), Skin::Rounded(34)).Owner();
    window.Add<Ui::Mask>(false);
    // Wider than the well, so the turning rays reach past its sides: a width of 400 gives 460. The
    // mask cuts off the rest.
    AddRays(window, {}, placement.size.x * 1.15f);
    return window;
}

Node& AddRays(Node& parent, Vector2 position, float size) {
    Node& rays = Skin::AddIcon(parent, "rays", Ui::At(position, Vector2(size))).Owner();
    rays.Add<Rotator>().speed.z = kRayDegreesPerFrame;
    return rays;
}

ButtonEffect& EffectOn(Ui::Button& button) {
    // Adds a new effect on each call, so use it once per button.
    return button.Owner().Add<ButtonEffect>();
}

} // namespace Tovrin::Parkora
