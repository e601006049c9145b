/*
 * Plays the entrance of a lose screen and turns its two buttons into a revive event. Enabling the
 * frame connects the buttons, resets the sign and the offer, and drops the sign in; its arrival
 * starts the timers that lift it away and bring up the offer. Coins are charged before the event
 * goes out, while the video sends it from its reward callback. Disabling disconnects the buttons,
 * so the next enabling does not connect them twice.
 */
#include "screens/lose/LoseUI.h"

#include "ads/AdsManager.h"
#include "analytics/Tracking.h"
#include "game/GameEvents.h"
#include "game/data/GameData.h"
#include "screens/Offer.h"
#include "screens/Popup.h"
#include "screens/lose/ReviveUI.h"
#include "shell/ScreenName.h"

namespace Tovrin::Parkora {

constexpr float kSignMoveSeconds = 0.3f;
constexpr float kSignStaySeconds = 0.5f;
constexpr float kOfferDelay = 1;
constexpr float kOfferGrowSeconds = 0.35f;
constexpr Vector3 kSignAway{0, LoseUI::distanceOutOfSpace, 0};

void LoseUI::OnEnable() {
    Tracking::Instance()->LogScreen(ToString(ScreenName::Lose));
    RegisterButton();
    ActiveUILose();
}

void LoseUI::RegisterButton() {
    bntPlayOn->onClick.Connect(*this, [this] { Bnt_PlayOn(); });
    bntRevive->onClick.Connect(*this, [this] { Bnt_Revive(); });
}

void LoseUI::UnregisterButton() {
    for (const Ref<Ui::Button>& button : {bntPlayOn, bntRevive})
        if (button) button->onClick.Disconnect(*this);
}

void LoseUI::ActiveUILose() {
    if (!outOfSpacePanel) return;
    InitUILose();
    TransitionUILose();
}

void LoseUI::InitUILose() {
    // Tweens left from an earlier entrance would go on moving the sign and scaling the offer, so
    // they end before the start positions are set.
    Tweens::Kill(*outOfSpacePanel);
    Tweens::Kill(MainFrame());
    outOfSpacePanel->SetLocalPosition(kSignAway);
    MainFrame().SetActive(false);
}

void LoseUI::TransitionUILose() {
    Tweens::LocalMove(*outOfSpacePanel, {}, kSignMoveSeconds).SetEase(Ease::OutBack).OnComplete([this] {
        // All three delays count from the arrival of the sign. It starts to leave after 0.5 s and
        // is gone at 0.8 s, which is 0.2 s before the offer appears.
        CallLater("MoveUpOutOfSpace", kSignStaySeconds, [this] { MoveUpOutOfSpace(); });
        CallLater("ActiveMainFrameUILose", kOfferDelay, [this] { ActiveMainFrameUILose(); });
        CallLater("TransitionButton", kOfferDelay, [this] { TransitionButton(); });
    });
}

void LoseUI::MoveUpOutOfSpace() {
    Tweens::LocalMove(*outOfSpacePanel, kSignAway, kSignMoveSeconds).SetEase(Ease::InBack);
}

void LoseUI::ActiveMainFrameUILose() {
    MainFrame().SetActive(true);
    MainFrame().SetLocalScale(0);
    Tweens::Scale(MainFrame(), 1, kOfferGrowSeconds).SetEase(Ease::OutBack);
}

void LoseUI::TransitionButton() {
    if (transitionUI) transitionUI->InvokeTransition();
}

void LoseUI::Bnt_PlayOn() {
    if (!Offer::CanAfford(GameConstans::COIN_REVIVE)) return;
    Offer::Charge(GameConstans::COIN_REVIVE);
    Dispatch<GameEvents::OnReviveEvent>();
}

void LoseUI::Bnt_Revive() {
    // The callback captures nothing, so it does not depend on this frame still being there when
    // the video ends.
    AdsManager::Instance()->ShowRewardVideo("watch_ads_lose", [] { Dispatch<GameEvents::OnReviveEvent>(); });
}

LoseUI& AddLoseUI(Node& hud) {
    using Ui::At;

    auto& lose = AddFrame<LoseUI>(hud);
    Node& panel = MakePopup(lose, {860, 900}, Palette::kRedTone, "Play on?");
    AddFullRowPicture(panel, {0, 185});
    lose.bntRevive = Skin::AddButton(panel, "bntRevive", At({0, -100}, {640, 176}), Palette::kGreenTone,
                                     "Revive", "video");
    lose.bntPlayOn = Skin::AddButton(panel, "bntPlayOn", At({0, -290}, {520, 150}), Palette::kGoldTone,
                                     std::to_string(GameConstans::COIN_REVIVE), "coin");
    lose.transitionUI = panel.Add<TransitionUI>();
    lose.transitionUI->tfTransitions = {lose.bntRevive->Owner(), lose.bntPlayOn->Owner()};
    // The sign hangs on the frame's own node because `InitUILose` switches the main frame off, and
    // the sign has to be visible during that time.
    lose.outOfSpacePanel = Skin::AddRibbon(lose.Owner(), "outOfSpacePanel", At({}, {900, 200}),
                                           Palette::kRedTone, "Out of space!")
                               .Owner();
    return lose;
}

} // namespace Tovrin::Parkora
