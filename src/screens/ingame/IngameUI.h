#pragma once

#include "engine/ui/Label.h"
#include "game/Parkora.h"
#include "widgets/Frame.h"

namespace Tovrin::Parkora {

/// The bar of a running level: its number, the settings button and the boosters. A hard level
/// opens with an announcement. Only the buttons catch taps.
class IngameUI : public Frame {
public:
    Ref<Ui::Label> textLevelNormal;
    Ref<Ui::Label> textLevelHard;
    Ref<Ui::RectTransform> boosterGroup;
    Ref<Node> bodyLevelNormal;
    Ref<Node> bodyLevelHard;

    /// The announcement, its dark background and its glow.
    Ref<Node> animLevelHard;
    Ref<Node> bgLevelHard;
    Ref<Node> glowCircle;
    /// The icon that then flies into the bar, its place there, and the effects of its arrival.
    Ref<Node> iconLevelHard;
    Ref<Node> iconTargetLevelHard;
    Ref<Node> impactFx;
    Ref<Node> fireFx;

    void Show(bool animate, Action callback) override;
    void Hide(bool animate, Action callback) override;

private:
    void Start() override;
    void OnInit();
    void AnnounceHardLevel();
    void SendIconToBar();
    void PlaceBoosterGroup();
};

IngameUI& AddIngameUI(Node& hud);

} // namespace Tovrin::Parkora
