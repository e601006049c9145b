/*
 * Runs the consent step at the start of the game and then moves on to the home scene. `Build`
 * creates the pop-up and its buttons, and `Awake` starts the helpers and fetches two ad switches.
 * Both a stored answer and a click lead to `NextPreload`, which shows the loading label and loads
 * the scene after a short delay.
 */
#include "shell/GDPR.h"

#include "ads/AdSettings.h"
#include "ads/AdsManager.h"
#include "analytics/RemoteConfig.h"
#include "core/Excutor.h"
#include "engine/storage/Prefs.h"
#include "shell/ScreenName.h"
#include "widgets/Controls.h"

namespace Zor {
namespace {

using Api::Ads::AdmobSettings;

constexpr const char* kConsentKey = "GDPR";
constexpr float kPreloadDelay = 0.2f;
constexpr float kLoadDelay = 0.1f;
constexpr float kCloseSeconds = 0.5f;

// Held for the run and not in the step, so listeners do not depend on a `GDPR` object being there.
struct Shared {
    Signal<> onConsent;
};

void FetchSwitch(const std::string& key, bool current, std::function<void(bool)> apply) {
    // The current setting is registered as the default before the value is asked for, so a key
    // without a remote value leaves the switch as it is.
    RemoteConfig::Instance()->AddDefault(key, current);
    RemoteConfig::Instance()->GetBoolAsync(key, std::move(apply));
}

} // namespace

// The flag exists in the settings and in the ads manager; both are set here so that they agree.
void SetAdLogEnable(bool enable) {
    AdmobSettings::OrOff().EnableLog = enable;
    AdsManager::SetLogEnable(enable);
}

void GDPR::Build(Node& node) {
    using Ui::At;
    auto& step = node.Add<GDPR>();
    Node& panel = Skin::AddPanel(node, "PopUp", At({}, {880, 860})).Owner();
    step.popUp = panel;
    Skin::AddTitle(panel, Palette::kBlueTone, "Your privacy");
    Skin::AddIcon(panel, "shield", At({0, 200}, Vector2(220)));
    Skin::AddBodyText(panel, "Question", At({0, -30}, {720, 200}),
                      "May we use your data to personalise ads?");
    step.btnY =
        WithEffect(Skin::AddButton(panel, "btnY", At({195, -260}, {360, 160}), Palette::kGreenTone, "Yes"));
    step.btnN =
        WithEffect(Skin::AddButton(panel, "btnN", At({-195, -260}, {360, 160}), Palette::kBlueTone, "No"));
    step.btnY->onClick.Connect(step, [&step] { step.OnClickYes(); });
    step.btnN->onClick.Connect(step, [&step] { step.OnClickNo(); });
    step.nextPreload = Skin::AddLabel(node, "NextPreload", At({}, {600, 100}), "Loading...", 64).Owner();
    step.nextPreload->SetActive(false);
}

Signal<>& GDPR::onConsentCallback() {
    return PerRun<Shared>().onConsent;
}

bool GDPR::HasConsent() {
    // Asking has a side effect: if no answer is stored, acceptance is written first, and `Consent`
    // reads true afterwards.
    if (!Prefs::HasKey(kConsentKey)) SetConsent(true);
    return Prefs::HasKey(kConsentKey);
}

bool GDPR::Consent() {
    return Prefs::GetInt(kConsentKey, 1) == 1;
}

void GDPR::SetConsent(bool accepted) {
    Prefs::SetInt(kConsentKey, accepted ? 1 : 0);
}

void GDPR::Awake() {
    popUp->SetActive(false);
    // Both helpers are brought up before the switches below are fetched through the remote config.
    Excutor::Instance()->Preload();
    RemoteConfig::Instance()->Preload();
    FetchSwitch("ad_log_enable", AdmobSettings::OrOff().EnableLog, SetAdLogEnable);
    FetchSwitch("ad_test_enable", AdmobSettings::OrOff().UseTestAd,
                [](bool enable) { AdmobSettings::OrOff().UseTestAd = enable; });
    if (HasConsent()) CallLater("NextPreload", kPreloadDelay, [this] { NextPreload(); });
}

void GDPR::Start() {
    // Read once more as the step starts, which stores consent again should the answer have been
    // cleared since the step was made.
    HasConsent();
}

void GDPR::OnClick(bool acceptConsent) {
    SetConsent(acceptConsent);
    // Raised after the answer is stored, so a listener that calls `Consent` gets the new one.
    onConsentCallback().Emit();
    // Ends tweens still running on the pop-up, which would otherwise compete with the closing one
    // for its scale.
    Tweens::Kill(*popUp);
    Tweens::Scale(*popUp, 0, kCloseSeconds).SetEase(Ease::OutQuad).OnComplete(WhileAlive([this] {
        NextPreload();
    }));
}

void GDPR::NextPreload() {
    popUp->SetActive(false);
    if (nextPreload) nextPreload->SetActive(true);
    // With the delays above, the scene loads about 0.3 s after `Awake` (0.2 + 0.1), or about 0.6 s
    // after a click (0.5 + 0.1).
    CallLater("LoadNextScene", kLoadDelay, [this] { LoadNextScene(); });
}

void GDPR::LoadNextScene() {
    Scenes::Load(SceneIndex::kHome);
}

} // namespace Zor
