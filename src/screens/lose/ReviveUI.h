#pragma once

#include "engine/ui/Label.h"
#include "game/Parkora.h"
#include "widgets/ButtonEffect.h"
#include "widgets/Frame.h"

namespace Tovrin::Parkora {

/// Offers to revive a lost level for coins or a video. Declining takes two presses of the close
/// button or the back key: the first turns the page, and the second leaves for home.
class ReviveUI : public Frame {
public:
    Ref<Ui::Label> revivePriceText;
    Ref<ButtonEffect> btnUseCoin;
    Ref<ButtonEffect> btnUseAd;
    Ref<ButtonEffect> btnClose;
    /// The two pages. The revive buttons are on both.
    Ref<Node> bodyRevive;
    Ref<Node> bodyQuit;
    /// The button that fades in last.
    Ref<Ui::Button> bntExit;

    bool OnBackKey() override;

    void OnClick_UseCoin();
    void OnClick_UseAds();
    void OnClick_QuitRevive();

private:
    void OnEnable() override;
    void Start() override;
    void OnInit();
    void DelayActiveButtonBuyCoin();
    void FadeButtonExit();
    void ShowPage(bool offer);
    void DoRevive();

    /// Whether the offer page is up.
    bool isRevive = false;
    bool isLeaving = false;
};

ReviveUI& AddReviveUI(Node& hud);

/// Adds the picture of a parking row without a free slot.
Node& AddFullRowPicture(Node& parent, Vector2 position);

} // namespace Tovrin::Parkora
