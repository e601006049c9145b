#pragma once

#include "engine/ui/Label.h"
#include "game/Parkora.h"
#include "widgets/Frame.h"

namespace Tovrin::Parkora {

/// The line of a tutorial step. Taps go through it.
class TutorialUI : public Frame {
public:
    Ref<Ui::Label> decs;

    void UpdateDescription(std::string text) { decs->SetText(std::move(text)); }

private:
    void OnEnable() override;
};

TutorialUI& AddTutorialUI(Node& hud);

} // namespace Tovrin::Parkora
