/*
 * Builds the settings popups for the home screen and for a running level, and keeps their switches
 * in step with `SFX`. `Dress` makes the panel they share; the one for a level asks for more height
 * and adds two buttons that load a scene. Enabling a popup logs it and reads the current settings,
 * and a press changes the setting and then reads it back for the switch. The resume event is sent
 * from `Hide`, not from the close button, so other ways of hiding the frame send it too.
 */
#include "screens/settings/SettingUI.h"

#include "ads/admob/ModifyConsentButton.h"
#include "analytics/Tracking.h"
#include "core/Events.h"
#include "game/GameEvents.h"
#include "screens/Popup.h"
#include "screens/ingame/HudButtons.h"
#include "shell/BootstrapConfig.h"
#include "shell/ScreenName.h"
#include "widgets/HUD.h"
#include "widgets/SFX.h"

namespace Tovrin::Parkora {
namespace {

using Ui::At;
namespace Anchor = Ui::Anchor;

constexpr float kSoundOffDelay = 0.1f;

constexpr float kPanelWidth = 860;
constexpr float kFirstRow = -205;
// Rows are 156 high, which leaves gaps of 22. The third row is centred at -205 - 2 * 178 = -561
// and ends at -639, so a bare panel of 780 keeps 141 for the version.
constexpr float kRowPitch = 178;
/// With the switches and the version, and nothing else.
constexpr float kBareHeight = 780;
constexpr float kButtonRowHeight = 190;

ToggleEffect& AddSwitchRow(Node& panel, int index, std::string name, const std::string& icon,
                           std::string caption) {
    const Ui::Placement place = At(Anchor::kTop, {0, kFirstRow - kRowPitch * float(index)}, {730, 156});
    // The caption also names the row, so it is copied here and moved only afterwards, into the
    // text.
    Node& row = Ui::AddImage(panel, caption, place, Skin::Rounded(44), Rgb(0xf6e7bd)).Owner();
    Skin::AddIcon(row, icon, At(Anchor::kLeft, {88, 0}, Vector2(104)));
    Skin::AddBodyText(row, "Name", Ui::Stretch(170, 0, 260, 0), std::move(caption), 58).style.alignment =
        Anchor::kLeft;
    return AddToggle(row, std::move(name), At(Anchor::kRight, {-140, 0}, Skin::kToggleSize));
}

/// Answers the panel, which has room for `extraHeight` of buttons under the switches.
Node& Dress(SettingUI& settings, float extraHeight) {
    // The rows hang from the top edge and the version from the bottom one, so extra height opens a
    // space between them and moves neither against its edge.
    Node& panel =
        MakePopup(settings, {kPanelWidth, kBareHeight + extraHeight}, Palette::kBlueTone, "Settings");
    settings.bntClose = EffectOn(Skin::AddCloseButton(panel, "bntClose"));
    settings.btnMusic = AddSwitchRow(panel, 0, "btnMusic", "music", "Music");
    settings.btnSound = AddSwitchRow(panel, 1, "btnSound", "sound", "Sound");
    settings.btnVibrate = AddSwitchRow(panel, 2, "btnVibrate", "vibration", "Vibration");

    Node& version = Ui::AddRect(panel, "Version", At(Anchor::kBottom, {0, 86}, {600, 50})).Owner();
    Skin::AddBodyText(version, "Text", Ui::Stretch(), "", 36, Palette::kMuted);
    version.Add<BuildVersionInfo>();

    // Under the panel, where it leaves no gap for the players who are not asked for consent.
    WithEffect(Skin::AddButton(panel, "ModifyConsentButton",
                               At(Anchor::kBottom, {0, -100}, {480, Skin::kTouchSize}), Palette::kPurpleTone,
                               "Privacy", "shield"))
        .Owner()
        .Add<Api::Ads::ModifyConsentButton>();
    return panel;
}

Node& AddLeaveButton(Node& panel, std::string name, float x, const Palette::Tone& tone, std::string caption,
                     const std::string& icon, int scene) {
    Node& node = Skin::AddButton(panel, std::move(name), At(Anchor::kBottom, {x, 215}, {354, 156}), tone,
                                 std::move(caption), icon)
                     .Owner();
    // Leaving and retrying use the same component and differ only in the scene it loads.
    node.Add<ReloadLevelButton>().loadSceneIdx = scene;
    return node;
}

} // namespace

void SettingUI::OnEnable() {
    // `UpdateUI` uses the switches unchecked, so a popup must not be enabled before its `Add`
    // function has filled the references.
    TrackingUI();
    UpdateUI();
}

void SettingUI::Start() {
    btnMusic->AddListener(*this, [this] { OnClick_MusicButton(); });
    btnSound->AddListener(*this, [this] { OnClick_SoundButton(); });
    btnVibrate->AddListener(*this, [this] { OnClick_VibrateButton(); });
    bntClose->AddListener(*this, [this] { OnClick_Close(); });
}

void SettingUI::Hide(bool animate, Action callback) {
    // The caller's callback runs first, so whatever it does is done before the game hears that it
    // may resume.
    Frame::Hide(animate, [callback] {
        Call(callback);
        Dispatch<GameEvents::OnGameResume>();
    });
}

void SettingUI::UpdateUI() {
    btnMusic->SetState(SFX::Instance()->MusicEnable());
    btnSound->SetState(SFX::Instance()->SoundEnable());
    btnVibrate->SetState(SFX::Instance()->VibrateEnable());
}

void SettingUI::OnClick_Close() {
    // Without a stack above this frame there is nothing to close, and the press has no effect.
    if (auto* hud = Owner().GetInParent<FrameStack>()) hud->HideCurrent();
}

void SettingUI::OnClick_MusicButton() {
    SFX::Instance()->SetMusicEnable(!SFX::Instance()->MusicEnable());
    btnMusic->SetState(SFX::Instance()->MusicEnable());
}

void SettingUI::OnClick_VibrateButton() {
    SFX::Instance()->SetVibrateEnable(!SFX::Instance()->VibrateEnable());
    btnVibrate->SetState(SFX::Instance()->VibrateEnable());
}

void SettingUI::OnClick_SoundButton() {
    // Sound that is off comes on at once. Only switching it off takes the timer below.
    if (!SFX::Instance()->SoundEnable()) return DelaySfx();
    CallLater("DelaySfx", kSoundOffDelay, [this] { DelaySfx(); });
}

void SettingUI::DelaySfx() {
    // The setting is read when this runs, not when the button was pressed, which can be 0.1 s
    // earlier.
    SFX::Instance()->SetSoundEnable(!SFX::Instance()->SoundEnable());
    btnSound->SetState(SFX::Instance()->SoundEnable());
}

void SettingHomeUI::TrackingUI() {
    Tracking::Instance()->LogUIFrame(ToString(ScreenName::Home), "setting_home_popup");
}

void SettingIngameUI::TrackingUI() {
    Tracking::Instance()->LogUIFrame(ToString(ScreenName::Ingame), "setting_ingame_popup");
}

void SettingIngameUI::UpdateUI() {
    // The base class sets the three switches; this popup only adds its own button to that.
    SettingUI::UpdateUI();
    restartButton->SetActive(true);
}

SettingHomeUI& AddSettingHomeUI(Node& hud) {
    auto& settings = AddFrame<SettingHomeUI>(hud);
    Dress(settings, 0);
    return settings;
}

SettingIngameUI& AddSettingIngameUI(Node& hud) {
    auto& settings = AddFrame<SettingIngameUI>(hud);
    Node& panel = Dress(settings, kButtonRowHeight);
    // At 188 to either side, buttons 354 wide leave a gap of 22, as between the rows. Their outer
    // edges are at 188 + 177 = 365, in line with rows 730 wide.
    AddLeaveButton(panel, "ReloadLevelButton", -188, Palette::kGoldTone, "Home", "home", SceneIndex::kHome);
    settings.restartButton = AddLeaveButton(panel, "restartButton", 188, Palette::kGreenTone, "Retry",
                                            "restart", SceneIndex::kGame);
    return settings;
}

} // namespace Tovrin::Parkora
