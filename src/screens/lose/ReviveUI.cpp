/*
 * Runs the offer to revive a lost level and the way out of it. Enabling the frame returns it to
 * the offer page, reveals the video button, and leaves the coin and exit buttons to timers. Both
 * ways of paying end in `DoRevive`, which dispatches the event, and both ways of declining end in
 * `OnClick_QuitRevive`. `isLeaving` is set on the way out and from then on blocks a second exit
 * and a late revive.
 */
#include "screens/lose/ReviveUI.h"

#include "ads/AdsManager.h"
#include "analytics/Tracking.h"
#include "game/GameEvents.h"
#include "game/data/GameData.h"
#include "screens/Offer.h"
#include "screens/Popup.h"
#include "shell/Transition.h"

namespace Tovrin::Parkora {
namespace {

using Ui::At;

constexpr const char* kPlacement = "out_of_space";
constexpr Vector2 kPictureSize{720, 310};

void LogClick(const std::string& button) {
    Tracking::Instance()->LogButtonClick(button, ToString(ScreenName::Lose));
}

} // namespace

void ReviveUI::OnEnable() {
    Tracking::Instance()->LogScreen(ToString(ScreenName::Lose));
    Tracking::Instance()->LogUIFrame(ToString(ScreenName::Lose), "out_of_space_popup");
    OnInit();
}

void ReviveUI::Start() {
    // Connected here and not in `OnEnable`, which runs at each opening and would add the listeners
    // again.
    btnClose->AddListener(*this, [this] { OnClick_QuitRevive(); });
    btnUseCoin->AddListener(*this, [this] { OnClick_UseCoin(); });
    btnUseAd->AddListener(*this, [this] { OnClick_UseAds(); });
    revivePriceText->SetText(std::to_string(GameData::Instance()->ReviveCoinPrice));
}

void ReviveUI::OnInit() {
    // The entrance of an offer that was taken early must not reach into this one.
    CancelAllCalls();
    ShowPage(true);
    Offer::WithholdExitButton(*bntExit);
    // Hidden again at each opening, since the previous one may have left it visible. The first
    // timer below brings it back.
    btnUseCoin->Owner().SetActive(false);
    Offer::RevealVideoButton(*btnUseAd);
    CallLater("DelayActiveButtonBuyCoin", Offer::kCoinButtonDelay, [this] { DelayActiveButtonBuyCoin(); });
    CallLater("FadeButtonExit", Offer::kExitButtonDelay, [this] { FadeButtonExit(); });
}

void ReviveUI::DelayActiveButtonBuyCoin() {
    Offer::RevealCoinButton(*btnUseCoin->Button());
}

void ReviveUI::FadeButtonExit() {
    Offer::FadeInExitButton(*bntExit);
}

void ReviveUI::ShowPage(bool offer) {
    isRevive = offer;
    bodyRevive->SetActive(offer);
    bodyQuit->SetActive(!offer);
}

bool ReviveUI::OnBackKey() {
    // While an ad is awaited the press is dropped, so the player cannot quit before its result is
    // in. The answer is true in both cases.
    if (!Offer::IsAwaitingAd()) OnClick_QuitRevive();
    return true;
}

void ReviveUI::OnClick_UseCoin() {
    // Read once, so that the amount checked is also the amount charged.
    const std::uint32_t price = GameData::Instance()->ReviveCoinPrice;
    if (isLeaving || !Offer::CanAfford(price)) return;
    LogClick("out_of_space_coin");
    Offer::Charge(price);
    DoRevive();
}

void ReviveUI::OnClick_UseAds() {
    // The video can outlast this popup, so the callback that uses `this` is wrapped in
    // `WhileAlive`.
    AdsManager::Instance()->ShowRewardVideo(kPlacement, WhileAlive([this] { DoRevive(); }));
}

void ReviveUI::DoRevive() {
    // A reward that comes after the popup has closed, or once the player is leaving, must not
    // revive the level.
    if (IsOpen() && !isLeaving) Dispatch<GameEvents::OnGameRevive>();
}

void ReviveUI::OnClick_QuitRevive() {
    if (isRevive) return ShowPage(false);
    // The first press finds `isRevive` true and only turns the page. The second gets false from
    // the exchange and leaves; a third gets true and stops here, so the loss is logged once.
    if (std::exchange(isLeaving, true)) return;
    LogClick("out_of_space_quit");
    Tracking::Instance()->LogLevelCompleted(false);
    AdsManager::Instance()->ShowInterstitial(
        kPlacement, [] { Transition::Instance()->LoadSceneWithBanner(SceneIndex::kHome, ScreenName::Home); });
}

Node& AddFullRowPicture(Node& parent, Vector2 position) {
    Node& well = Skin::AddWell(parent, "Picture", At(position, kPictureSize), Rgb(0x7c87b0)).Owner();
    Ui::AddImage(well, "FullRow", Ui::Stretch(14), Ui::Sprite::Load("Pictures/full-row"));
    return well;
}

ReviveUI& AddReviveUI(Node& hud) {
    constexpr Vector2 kPicturePosition{0, 225};
    constexpr Ui::Placement kTextPlace = At({0, 10}, {760, 80});

    auto& revive = AddFrame<ReviveUI>(hud);
    Node& panel = Skin::AddPanel(MakePopup(revive), "Panel", At({}, {860, 980})).Owner();

    Node& offer = Ui::AddRect(panel, "bodyRevive").Owner();
    revive.bodyRevive = offer;
    Skin::AddTitle(offer, Palette::kRedTone, "Out of space!");
    AddFullRowPicture(offer, kPicturePosition);
    Skin::AddBodyText(offer, "Text", kTextPlace, "Fill every parked car and play on");

    Node& quit = Ui::AddRect(panel, "bodyQuit").Owner();
    revive.bodyQuit = quit;
    Skin::AddTitle(quit, Palette::kPurpleTone, "Give up?");
    Skin::AddIcon(AddShowcase(quit, At(kPicturePosition, kPictureSize), Rgb(0x6c77a3)), "emoji-sad",
                  At({}, Vector2(230)));
    Skin::AddBodyText(quit, "Text", kTextPlace, "You will have to start the level again", 40);
    // This button is on the second page only, where `isRevive` is already false, so a single press
    // leaves the level.
    WithEffect(Skin::AddButton(quit, "btnQuit", At(Ui::Anchor::kBottom, {0, -100}, {480, Skin::kTouchSize}),
                               Palette::kRedTone, "Give up", "home"))
        .onClick.Connect(revive, [&revive] { revive.OnClick_QuitRevive(); });

    revive.btnUseAd = EffectOn(Skin::AddButton(panel, "btnUseAd", At({0, -140}, {640, 176}),
                                               Palette::kGreenTone, "Revive", "video"));
    revive.btnUseCoin = EffectOn(
        Skin::AddButton(panel, "btnUseCoin", At({0, -330}, {520, 150}), Palette::kGoldTone, "", "coin"));
    revive.revivePriceText = Skin::CaptionOf(*revive.btnUseCoin);
    // `bntExit` and `btnClose` refer to the same button: the first is used to withhold and fade
    // it, the second to listen for its clicks.
    revive.bntExit = Skin::AddCloseButton(panel, "btnClose");
    revive.btnClose = EffectOn(*revive.bntExit);
    return revive;
}

} // namespace Tovrin::Parkora
