/*
 * Connects the game's events to the frames of the level's HUD, and builds the scene that holds
 * them. IngameUI opens on waking, and the rest open on events or through the Show functions. A win
 * clears the screen and brings WinUI after a pause, while a loss closes the settings and the
 * booster popup and offers a revive.
 */
#include "screens/ingame/IngameHUD.h"

#include "game/LevelScene.h"
#include "screens/Popup.h"
#include "screens/boosters/BoosterUI.h"
#include "screens/ingame/CrossBarUI.h"
#include "screens/ingame/IngameUI.h"
#include "screens/ingame/TutorialUI.h"
#include "screens/lose/ReviveUI.h"
#include "screens/settings/SettingUI.h"
#include "screens/win/WinUI.h"
#include "shell/SafeArea.h"
#include "widgets/CurrencyListener.h"

namespace Tovrin::Parkora {

constexpr float kWinScreenDelay = 1.5f;

void IngameHUD::OnAwake() {
    HideAll(false);
    Show<IngameUI>();
}

void IngameHUD::OnStart() {
    AddListener<GameEvents::OnGameStart>(*this, &IngameHUD::OnGameStart, false);
    AddListener<GameEvents::OnGameEnd>(*this, &IngameHUD::OnGameEnd, false);
    AddListener<GameEvents::OnGameRevive>(*this, &IngameHUD::OnGameRevive, false);
    AddListener<GameEvents::OnGameTutorial>(*this, &IngameHUD::OnGameTutorial, false);
}

void IngameHUD::OnGameEnd(GameEvents::OnGameEnd param) {
    if (param.isWin) {
        // Not only the top frame: a bar left up would let the player give up a level that is won.
        HideAll(true);
        // A second win event within the 1.5 seconds finds the call pending and does not schedule
        // another.
        if (!HasCall("ShowWinUI")) CallLater("ShowWinUI", kWinScreenDelay, [this] { ShowWinUI(); });
        return;
    }
    // Passengers board while the game is paused, so a level can be lost behind a popup.
    if (Get<SettingUI>()->IsOpen()) Hide<SettingUI>();
    if (Get<BoosterUI>()->IsOpen()) Hide<BoosterUI>();
    Show<ReviveUI>(true, {}, false, false);
}

void IngameHUD::ShowWinUI() {
    Show<WinUI>();
}

void IngameHUD::OnGameRevive() {
    // HideCurrent closes whatever is on top, so the check keeps a revive from closing some other
    // frame when ReviveUI is not open.
    if (Get<ReviveUI>()->IsOpen()) HideCurrent();
}

void IngameHUD::OnGameTutorial(const GameEvents::OnGameTutorial& onGameTutorial) {
    if (!onGameTutorial.isActive) return Hide<TutorialUI>();
    Show<TutorialUI>(true, {}, false, false);
    Get<TutorialUI>()->UpdateDescription(onGameTutorial.desc);
}

void IngameHUD::ShowBoosterPopup(const BoosterInfor& data, bool isFirstUse, Action callback) {
    // BoosterUI::Show calls back into this HUD to open its frame, so it is not shown here as well.
    Get<BoosterUI>()->Show(data, isFirstUse, std::move(callback));
}

void IngameHUD::ShowCrossBar(const std::string& text) {
    Show<CrossBarUI>(true, {}, false, false);
    // Besides setting the text, this restores the scale that an earlier flash may have left at 0.
    Get<CrossBarUI>()->ChangeText(text);
}

void IngameHUD::FlashCrossBar(const std::string& text) {
    ShowCrossBar(text);
    // Switches to the grey bar right after ShowCrossBar has picked the white one, and starts the
    // pulse that ends in hiding the banner.
    Get<CrossBarUI>()->ScaleText(true);
}

void IngameHUD::HideCrossBar() {
    Hide<CrossBarUI>();
}

void BuildGameScene(Node& scene) {
    BuildLevel(scene);

    Node& screen = AddSafeArea(Ui::MakeCanvas(scene.AddChild("Canvas")).Owner());
    // The booster row makes its own room for the banner.
    screen.Get<SafeArea>()->adjustOnBannerChanged = false;

    Node& node = Ui::AddRect(screen, "IngameHUD").Owner();
    auto& hud = node.Add<IngameHUD>();
    AddIngameUI(node);
    AddTutorialUI(node);
    AddCrossBarUI(node);
    AddBoosterUI(node);
    AddSettingIngameUI(node);
    AddReviveUI(node);
    AddWinUI(node);
    // Binding comes after all the frames are added. They are then switched off before they wake,
    // and OnAwake opens the first one.
    hud.BindAllFrame();
    for (const Ref<Frame>& frame : hud.frames)
        frame->Owner().SetActive(false);

    // Over the popups, which spend and pay them.
    AddCounter<CoinListener>(screen, Ui::At(Ui::Anchor::kTopLeft, {175, -95}, {260, 84}), "coin");
    // The counter's icon node is looked up by the icon's name, "key", so the two strings must stay
    // the same.
    hud.keyIcon =
        AddCounter<CollectKeyListener>(screen, Ui::At(Ui::Anchor::kTopRight, {-86, -232}, {144, 66}), "key")
            .Owner()
            .Find("key");
}

} // namespace Tovrin::Parkora
