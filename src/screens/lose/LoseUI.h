#pragma once

#include "engine/ui/Button.h"
#include "game/Parkora.h"
#include "widgets/DisplayHelpers.h"
#include "widgets/Frame.h"

namespace Tovrin::Parkora {

/// A second lose screen, which no flow opens: a sign drops in and leaves again, and then comes an
/// offer whose buttons send `OnReviveEvent`.
class LoseUI : public Frame {
public:
    /// The height from which the sign drops.
    static constexpr float distanceOutOfSpace = 2000;

    /// Optional: without the sign there is no entrance.
    Ref<Node> outOfSpacePanel;
    Ref<Ui::Button> bntPlayOn;
    Ref<Ui::Button> bntRevive;
    /// Optional: pops the buttons in.
    Ref<TransitionUI> transitionUI;

    void Bnt_PlayOn();
    void Bnt_Revive();

private:
    void OnEnable() override;
    void OnDisable() override { UnregisterButton(); }

    void RegisterButton();
    void UnregisterButton();
    void ActiveUILose();
    void InitUILose();
    void TransitionUILose();
    void MoveUpOutOfSpace();
    void ActiveMainFrameUILose();
    void TransitionButton();
};

LoseUI& AddLoseUI(Node& hud);

} // namespace Tovrin::Parkora
