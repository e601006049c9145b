#pragma once

#include "engine/ui/Label.h"
#include "game/Parkora.h"
#include "widgets/Frame.h"

namespace Tovrin::Parkora {

/// The banner across the road: white for a request, grey for a warning. Taps go through it.
class CrossBarUI : public Frame {
public:
    Ref<Ui::Label> textOneSpace;
    Ref<Ui::Label> text;
    Ref<Node> bgUIWhile;
    Ref<Node> bgUIGray;

    /// Shows the white bar, which stays: a pulse that is running ends without hiding it.
    void ChangeText(const std::string& newText);
    /// Picks the grey bar or the white one, pulses its text, and then hides the banner.
    void ScaleText(bool isActiveUI);

    /// A request stays until it is met, and a warning goes by itself.
    bool OnBackKey() override { return true; }

private:
    void ScaleText(Ui::Label& label);
    void PickBar(bool grey);
};

CrossBarUI& AddCrossBarUI(Node& hud);

} // namespace Tovrin::Parkora
