/*
 * Builds and drives the home screen and the map teaser that opens over it. The Add functions
 * create the widgets and store references to them in the frames, and Start later connects the
 * taps. Both Play buttons go through the same Play function and differ only in the name they log.
 * Both key bars are filled by ShowKeyProgress, the teaser's during the build and the home screen's
 * in Start, so neither follows later changes.
 */
#include "screens/home/HomeUI.h"

#include "analytics/Tracking.h"
#include "game/data/GameData.h"
#include "game/level/LevelCtrl.h"
#include "player/UserData.h"
#include "screens/Popup.h"
#include "screens/home/HomeHUD.h"
#include "shell/SafeArea.h"
#include "shell/Transition.h"
#include "widgets/CurrencyListener.h"
#include "widgets/DisplayHelpers.h"

#include <fmt/format.h>

namespace Tovrin::Parkora {
namespace {

using namespace Ui::Anchor;
using Ui::At;

constexpr Vector2 kPlaySize{660, 216};
// Measured from the bottom edge, so that the button stays above the margin kept for the banner.
// The map button is placed relative to it.
constexpr float kPlayHeight = SafeArea::kBannerMargin + 150;

void LogClick(const std::string& button) {
    Tracking::Instance()->LogButtonClick(button, ToString(ScreenName::Home));
}

// Logs the click and starts the game scene. The check comes before the log, so a tap that is
// refused is not counted either.
void Play(const std::string& button) {
    // A second finger may already be down on the button when the overlay comes up.
    if (Transition::Instance()->IsShowing()) return;
    LogClick(button);
    Transition::Instance()->LoadSceneWithBanner(SceneIndex::kGame, ScreenName::Ingame);
}

void ShowKeyProgress(Ui::Label& text, Ui::Image& fill) {
    const std::uint64_t goal = GameData::Instance()->UnlockMapFeatureKey;
    const auto keys = float(UserData::CurrentKey());
    text.SetText(fmt::format("{0}/{1}", std::min(keys, float(goal)), goal));
    // With 2 keys of 5 the bar is filled to 0.4, and with 7 of 5 it is full while the caption
    // stops at the goal. A goal of 0 also takes the full branch, which avoids a division by zero.
    fill.fillAmount = keys < float(goal) ? keys / float(goal) : 1;
}

// Shared by the map button and the teaser. The caller fills the bar with ShowKeyProgress or keeps
// its parts for later.
Skin::ProgressBar AddKeyBar(Node& parent, Vector2 position, float width) {
    const Skin::ProgressBar bar = Skin::AddProgressBar(parent, "KeyProgress", At(position, {width, 80}));
    Skin::AddIcon(bar.track.Owner(), "key", At(kLeft, {0, 4}, Vector2(128)));
    return bar;
}

/// One look of the Play button; answers its caption.
Ui::Label& AddPlayLook(Node& button, std::string name, const Palette::Tone& tone) {
    const Ui::Image& plate =
        Ui::AddImage(button, std::move(name), Ui::Stretch(), Skin::Raised(tone, kPlaySize.y, 68));
    // The caption must stay a direct child of the plate, because AddPlayButton finds the plate as
    // the caption's parent.
    return Skin::AddLabel(plate.Owner(), "Caption", Ui::Stretch(50, 36, 50, 10), "", 100);
}

// Both looks cover the same button, one on top of the other, and LoadStateButtonLevel leaves just
// one of them active.
void AddPlayButton(HomeUI& home, Node& screen) {
    home.bntPlay = EffectOn(Ui::AddButton(screen, "bntPlay", At(kBottom, {0, kPlayHeight}, kPlaySize)));
    home.bntPlay->isAttention = true;
    home.textNormalLevel = AddPlayLook(home.bntPlay->Owner(), "NormalLevel", Palette::kGreenTone);
    home.textHardLevel = AddPlayLook(home.bntPlay->Owner(), "HardLevel", Palette::kRedTone);
    home.iconNormalLevel = home.textNormalLevel->Owner().Parent();
    home.iconHardLevel = home.textHardLevel->Owner().Parent();

    // The tag hangs on the hard plate, so it appears and disappears with it and needs no switch of
    // its own.
    Node& tag = Skin::AddRibbon(*home.iconHardLevel, "Tag", At(kTop, {20, 4}, {220, 78}),
                                Palette::kPurpleTone, "Hard")
                    .Owner();
    Skin::AddIcon(tag, "skull", At(kLeft, {-14, 6}, Vector2(96)));
}

void AddMapButton(HomeUI& home, Node& screen) {
    home.bntMap = EffectOn(
        Ui::AddButton(screen, "bntMap", At(kBottom, {0, kPlayHeight + 216}, {720, Skin::kTouchSize})));
    const Skin::ProgressBar bar = AddKeyBar(home.bntMap->Owner(), {}, 590);
    Skin::AddIcon(bar.track.Owner(), "map", At(Ui::Anchor::kRight, {0, 4}, Vector2(128)));
    home.fillProgress = bar.fill;
    home.textCollectKey = Skin::CaptionOf(bar.track);
}

} // namespace

void HomeUI::OnEnable() {
    Tracking::Instance()->LogScreen(ToString(ScreenName::Home));
}

void HomeUI::Start() {
    bntSetting->AddListener(*this, [this] { OnClickSetting(); });
    bntPlay->AddListener(*this, [this] { OnClickPlay(); });
    bntMap->AddListener(*this, [this] { OnClickMap(); });
    LoadStateButtonLevel();
    LoadProgressMap();
}

void HomeUI::LoadStateButtonLevel() {
    const bool hard = LevelCtrl::IsHardLevel();
    (hard ? textHardLevel : textNormalLevel)->SetText(fmt::format("Level {0}", UserData::CurrentLevel()));
    iconHardLevel->SetActive(hard);
    iconNormalLevel->SetActive(!hard);
}

void HomeUI::LoadProgressMap() {
    ShowKeyProgress(*textCollectKey, *fillProgress);
}

void HomeUI::OnClickSetting() {
    LogClick("setting_home");
    HomeHUD::Instance()->ShowSettingHome();
}

void HomeUI::OnClickMap() {
    LogClick("map");
    HomeHUD::Instance()->ShowUnlockMap();
}

void HomeUI::OnClickPlay() {
    Play("play");
}

void UnlockMapUI::OnEnable() {
    // The teaser has no screen name of its own in tracking and is logged as Home.
    Tracking::Instance()->LogScreen(ToString(ScreenName::Home));
}

void UnlockMapUI::Start() {
    bntPlay->AddListener(*this, [this] { OnClickPlay(); });
}

void UnlockMapUI::OnClickPlay() {
    Play("play_unlock_map");
}

HomeUI& AddHomeUI(Node& hud) {
    auto& home = AddFrame<HomeUI>(hud);
    Node& screen = AddSafeArea(home.Owner());

    // Only the title springs open; the buttons keep to the screen's edges.
    Ui::Label& title = Skin::AddLabel(screen, "Title", At({0.5f, 0.65f}, {0, 385}, {940, 250}), "Parkora",
                                      196, Palette::kGold);
    // Frame's mainFrame is set to the title alone, which leaves the counter and the buttons out of
    // it.
    home.mainFrame = title.Owner();

    AddCounter<CoinListener>(screen, At(kTopLeft, {175, -95}, {260, 84}), "coin");
    home.bntSetting = EffectOn(Skin::AddIconButton(screen, "bntSetting",
                                                   At(kTopRight, {-100, -100}, Vector2(Skin::kTouchSize)),
                                                   Palette::kBlueTone, "gear"));
    AddMapButton(home, screen);
    AddPlayButton(home, screen);
    return home;
}

UnlockMapUI& AddUnlockMapUI(Node& hud) {
    auto& teaser = AddFrame<UnlockMapUI>(hud);
    Node& panel = MakePopup(teaser, {880, 1130}, Palette::kPurpleTone, "New map");
    // The close button acts on the HUD's top frame, so its handler needs nothing from the teaser.
    // The teaser is passed only as the owner of the connection.
    WithEffect(Skin::AddCloseButton(panel, "bntClose")).onClick.Connect(teaser, [] {
        HomeHUD::Instance()->HideCurrent();
    });

    Node& showcase = AddShowcase(panel, At(kTop, {0, -350}, {740, 440}), Rgb(0x8f6fd8));
    Skin::AddIcon(showcase, "map", At({}, Vector2(330)));
    Skin::AddIcon(showcase, "lock", At({135, -105}, Vector2(160)));
    Skin::AddBodyText(panel, "Text", At({0, -85}, {740, 130}),
                      "Some cars carry a key. Collect them for the map to come!");
    const Skin::ProgressBar bar = AddKeyBar(panel, {20, -215}, 620);
    // The keys are read while the scene is being built, so GameData must already exist at this
    // point.
    ShowKeyProgress(Skin::CaptionOf(bar.track), bar.fill);
    teaser.bntPlay = EffectOn(Skin::AddButton(panel, "bntPlay", At(kBottom, {0, 165}, {620, 176}),
                                              Palette::kGreenTone, "Play", "play"));
    return teaser;
}

} // namespace Tovrin::Parkora
