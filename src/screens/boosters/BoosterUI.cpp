/*
 * Runs the popup that offers a booster as a free first use, for coins or for a video. Show copies
 * the booster, fills in the texts and lets ActiveButton stage the buttons for one of two layouts.
 * Each of the three purchase paths ends in UseAndClose, which applies the booster directly, so a
 * bought use never enters the stock that BoosterButton counts. Closing goes through Hide, which
 * reports that the game resumes once the frame is gone.
 */
#include "screens/boosters/BoosterUI.h"

#include "ads/AdsManager.h"
#include "analytics/Tracking.h"
#include "screens/Offer.h"
#include "screens/Popup.h"
#include "screens/ingame/HudButtons.h"
#include "screens/ingame/IngameHUD.h"

#include <algorithm>

namespace Tovrin::Parkora {

std::string LowerName(BoosterType type) {
    std::string name(ToString(type));
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

// The exit button is not connected here, since AddBoosterUI gives its node a CloseCurrentButton.
void BoosterUI::Start() {
    bntBuyBooster->onClick.Connect(*this, [this] { OnClick_BuyBoosterByCoin(); });
    bntBuyForAds->AddListener(*this, [this] { OnClick_BuyBoosterByAds(); });
    bntFirstFree->onClick.Connect(*this, [this] { OnClick_FirstFree(); });
}

void BoosterUI::Show(const BoosterInfor& data, bool isFirstUse, Action useFreeCallback) {
    IngameHUD::Instance()->Show<BoosterUI>(true, {}, false, false);
    this->useFreeCallback = std::move(useFreeCallback);
    currentBooster = data;
    nameBooster->SetText(data.NameBooster());
    descBooster->SetText(data.description);
    textCoinBooster->SetText(std::to_string(data.coinPrice));
    iconBooster->sprite = data.icon;
    // ActiveButton reads this flag to choose the layout, so it has to be set first.
    useFirst = isFirstUse;
    ActiveButton();
}

void BoosterUI::ActiveButton() {
    // The entrance of an offer that was closed early must not reach into this one.
    CancelAllCalls();
    bntBuyBooster->Owner().SetActive(false);
    bntBuyForAds->Owner().SetActive(false);
    bntFirstFree->Owner().SetActive(useFirst);
    // The free offer ends here with its exit button shown at once, and no delayed call is
    // scheduled for it.
    if (useFirst) return Offer::ShowExitButton(*bntExit);

    // A paid offer opens in steps: the video button at once, the coin button after
    // kCoinButtonDelay and the exit after kExitButtonDelay.
    Offer::WithholdExitButton(*bntExit);
    Offer::RevealVideoButton(*bntBuyForAds);
    CallLater("DelayActiveButtonBuy", Offer::kCoinButtonDelay,
              [this] { Offer::RevealCoinButton(*bntBuyBooster); });
    CallLater("FadeButtonExit", Offer::kExitButtonDelay, [this] { Offer::FadeInExitButton(*bntExit); });
}

void BoosterUI::Hide(bool animate, Action callback) {
    Frame::Hide(animate, [callback] {
        Call(callback);
        Dispatch<GameEvents::OnGameResume>();
    });
}

bool BoosterUI::OnBackKey() {
    return Offer::IsAwaitingAd();
}

void BoosterUI::LogClick(const std::string& suffix) const {
    Tracking::Instance()->LogButtonClick(LowerName(currentBooster.boosterType) + suffix, "BoosterUI");
}

// HideCurrent closes the top frame whatever it is, so this may run only while the popup is that
// frame.
void BoosterUI::UseAndClose() {
    currentBooster.Use();
    IngameHUD::Instance()->HideCurrent();
}

void BoosterUI::OnClick_BuyBoosterByCoin() {
    if (currentBooster.IsNull()) return;
    LogClick("_buy_coin");
    // The click is already logged by now, so one that the player cannot afford is counted too. The
    // popup then stays open and nothing is charged.
    if (!Offer::CanAfford(currentBooster.coinPrice)) return;
    Offer::Charge(currentBooster.coinPrice);
    UseAndClose();
    Dispatch<GameEvents::OnGameResume>();
}

void BoosterUI::OnClick_BuyBoosterByAds() {
    LogClick("_buy_ad");
    if (currentBooster.IsNull()) return;
    AdsManager::Instance()->ShowRewardVideo("buy_booster_" + LowerName(currentBooster.boosterType),
                                            WhileAlive([this] {
                                                // The reward may arrive after the popup was closed,
                                                // for instance by a lost level, and must not close
                                                // another frame then.
                                                if (IsOpen()) UseAndClose();
                                            }));
    Dispatch<GameEvents::OnGameResume>();
}

void BoosterUI::OnClick_FirstFree() {
    if (currentBooster.IsNull()) return;
    LogClick("_free");
    UseAndClose();
    Dispatch<GameEvents::OnGameResume>();
    // Lets the button that opened the popup leave its free state. The coin and video paths do not
    // call this.
    Call(useFreeCallback);
}

BoosterUI& AddBoosterUI(Node& hud) {
    using Ui::At;
    using Ui::Anchor::kBottom, Ui::Anchor::kTop;

    auto& popup = AddFrame<BoosterUI>(hud);
    Node& panel = MakePopup(popup, {860, 1060}, Palette::kPurpleTone, "");
    // The panel gets an empty title, but its label is still needed: Show writes the booster's name
    // into it.
    popup.nameBooster = panel.Find("Title")->GetInChildren<Ui::Label>();
    popup.bntExit = Skin::AddCloseButton(panel, "bntExit");
    popup.bntExit->Owner().Add<CloseCurrentButton>();

    Node& showcase = AddShowcase(panel, At(kTop, {0, -285}, {720, 330}), Rgb(0x4f9ff5));
    popup.iconBooster = Ui::AddImage(showcase, "iconBooster", At({}, Vector2(230)), {});
    popup.descBooster = Skin::AddBodyText(panel, "descBooster", At(kTop, {0, -545}, {740, 150}), "");

    // This button overlaps the places of the two paid ones, which works because ActiveButton never
    // offers them together with it.
    popup.bntFirstFree = WithEffect(Skin::AddButton(panel, "bntFirstFree", At(kBottom, {0, 240}, {640, 200}),
                                                    Palette::kGreenTone, "Try free"));
    popup.bntFirstFree->Owner().Get<ButtonEffect>()->isAttention = true;
    popup.bntBuyForAds = EffectOn(Skin::AddButton(panel, "bntBuyForAds", At(kBottom, {0, 330}, {640, 176}),
                                                  Palette::kGreenTone, "Use", "video"));
    popup.bntBuyBooster = WithEffect(Skin::AddButton(
        panel, "bntBuyBooster", At(kBottom, {0, 145}, {520, 150}), Palette::kGoldTone, "", "coin"));
    popup.textCoinBooster = Skin::CaptionOf(*popup.bntBuyBooster);
    return popup;
}

} // namespace Tovrin::Parkora
