#pragma once

#include "engine/base/TypeName.h"
#include "game/Parkora.h"
#include "widgets/Controls.h"
#include "widgets/Frame.h"

namespace Tovrin::Parkora {

/// A frame that covers `hud` and draws nothing yet.
template <std::derived_from<Frame> T>
T& AddFrame(Node& hud) {
    return Ui::AddRect(hud, TypeName<T>()).Owner().template Add<T>();
}

/// Makes `frame` a popup: it dims the screen, keeps every tap from what lies behind it, and stays
/// the frame that closes next. Answers its empty main frame.
Node& MakePopup(Frame& frame);

/// The same with a titled panel, which it answers.
Node& MakePopup(Frame& frame, Vector2 panelSize, const Palette::Tone& tone, std::string title);

/// A sunken picture area of a panel with turning rays; what is added to it is clipped to it.
Node& AddShowcase(Node& panel, const Ui::Placement& placement, Color color);

/// Rays of the given diameter that turn for ever.
Node& AddRays(Node& parent, Vector2 position, float size);

/// `WithEffect` for a field that holds the effect.
ButtonEffect& EffectOn(Ui::Button& button);

} // namespace Tovrin::Parkora
