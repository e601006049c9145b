/*
 * Asks the player to update when the configuration names a version newer than the running one.
 * Once the SDK's start-up is complete, a CorePopupForceUpdate is added to the shared object, and
 * its Awake compares the versions and loads the popup's template. The popup then shows one of two
 * button groups, depending on whether the update may be postponed, and takes its texts from the
 * row for the device's language. Its update button opens the store.
 */
#include "korvane/update/ForceUpdate.h"

#include "art/Skin.h"
#include "engine/assets/Resources.h"
#include "engine/host/Application.h"
#include "engine/tween/Tween.h"
#include "korvane/base/KGameObj.h"
#include "services/Device.h"

#include <algorithm>
#include <sstream>

namespace Korvane {
namespace {

using namespace Engine;
using namespace Art;

/// Above the game's popups, its transitions and its loading mask.
constexpr int kSortingOrder = Layer::kNotice + 1;

/// Nothing stands for a part that is not a number.
std::vector<std::optional<int>> PartsOf(std::string_view version) {
    // Empty parts count as unreadable: "1.2b" gives 1 and nothing, "1.2." gives 1, 2 and nothing,
    // and an empty text gives a single nothing.
    std::vector<std::optional<int>> parts;
    for (std::size_t start = 0; start <= version.size();) {
        // Without a further dot, find returns npos, which is cut to the size so that the last part
        // runs to the end.
        const std::size_t end = std::min(version.find('.', start), version.size());
        std::istringstream part(std::string(version.substr(start, end - start)));
        int number = 0;
        char rest = 0;
        // The second read must fail: it would pick up the "b" of "2b", which the number alone
        // leaves behind.
        parts.push_back(part >> number && !(part >> rest) ? std::optional(number) : std::nullopt);
        start = end + 1;
    }
    return parts;
}

// Works on its own copy, so the case of the scheme does not matter and the caller still opens the
// address as it was written.
bool IsStoreAddress(std::string address) {
    for (char& letter : address)
        letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return address.starts_with("market://") || address.starts_with("https://") ||
           address.starts_with("http://");
}

/// Springs its node open, and turns `rays` behind the picture.
class Entrance : public Component {
public:
    explicit Entrance(Node& rays) : rays(rays) {}

private:
    void Start() override {
        Owner().SetLocalScale(0.6f);
        Tweens::Scale(Owner(), 1, 0.35f).SetEase(Ease::OutBack).SetRealTime();
        // A full turn in 24 seconds is 15 degrees a second. The linear ease keeps that speed
        // across the loop's seam, where another ease would make the rays visibly slow down and
        // start again.
        Tweens::LocalRotateBy(*rays, {0, 0, -360}, 24)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever)
            .SetRealTime();
    }

    Ref<Node> rays;
};

/// Makes a button give way under the finger.
class Press : public Component, public PointerListener {
    void OnPointerDown(const PointerEvent&) override { ScaleTo(0.92f); }
    void OnPointerUp(const PointerEvent&) override { ScaleTo(1); }

    void ScaleTo(float scale) {
        // A quick tap releases before the 0.1 second shrink has ended. Without this, both tweens
        // would drive the same scale. It is aimed at the button's node, so other tweens should not
        // be put on that node.
        Tweens::Kill(Owner());
        Tweens::Scale(Owner(), scale, 0.1f).SetRealTime();
    }
};

} // namespace

void ForceUpdateConfig::Read(const ConfigValues& values) {
    values.Read("k_core_popupUpdate_url_store_android", k_core_popupUpdate_url_store_android);
    values.Read("k_core_popupUpdate_url_store_ios", k_core_popupUpdate_url_store_ios);
    values.Read("k_core_popupUpdate_minVersion_android", k_core_popupUpdate_minVersion_android);
    values.Read("k_core_popupUpdate_minVersion_ios", k_core_popupUpdate_minVersion_ios);
    values.Read("k_core_popupUpdate_targetVersion_android", k_core_popupUpdate_targetVersion_android);
    values.Read("k_core_popupUpdate_targetVersion_ios", k_core_popupUpdate_targetVersion_ios);
}

void CorePopupForceUpdate::Init() {
    KorvaneMain::OnInitComplete().Subscribe(OnInitComplete);
}

void CorePopupForceUpdate::OnInitComplete() {
    // A repeated completion event adds no second checker, and so no second popup.
    KGameObj::Instance().AddIfNotExist<CorePopupForceUpdate>();
}

// Gives 1 when the first version is newer, -1 when it is older and 0 when the parts they share are
// equal. Parts compare as numbers, so "1.10" is newer than "1.9", and "1.2.5" equals "1.2". An
// unreadable part on either side gives -1 if no earlier part has decided, so swapping the
// arguments does not always swap the sign.
int CorePopupForceUpdate::CompareVersion(std::string_view first, std::string_view second) {
    const auto ours = PartsOf(first);
    const auto theirs = PartsOf(second);
    for (std::size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i) {
        if (!ours[i] || !theirs[i]) return -1;
        if (ours[i] != theirs[i]) return ours[i] > theirs[i] ? 1 : -1;
    }
    return 0;
}

void CorePopupForceUpdate::Awake() {
    const auto config = KorvaneConfig::Instance<ForceUpdateConfig>();
    // Asks for exactly 1, so an empty or unreadable version in the configuration brings up no
    // popup.
    const auto isNewer = [](const std::string& version) {
        return CompareVersion(version, Application::Version()) == 1;
    };
    // The minimum version makes the update compulsory, and the target version only offers it.
    // Running 1.5.0 with a minimum of 1.4.0 and a target of 1.6.0 shows the popup with "Later". If
    // both are newer, the minimum decides.
    const bool required = isNewer(config->k_core_popupUpdate_minVersion_android);
    if (!required && !isNewer(config->k_core_popupUpdate_targetVersion_android)) return;

    Resources::LoadTemplateAsync(KorvanePopupForceUpdate::kPath, *this, [required](const Template& source) {
        if (!source) return Log::Error(std::string("There is no template ") + KorvanePopupForceUpdate::kPath);
        // Relies on the template's root carrying the component that Build adds.
        auto& popup = *source.Instantiate().Get<KorvanePopupForceUpdate>();
        required ? popup.ShowOkOnly() : popup.ShowOkCancel();
        popup.UpdateUI();
    });
}

void LocalizeInfo::Read(const JsonField& json) {
    json["Language"].Require(Language);
    json["Cancel"].Require(Cancel);
    json["Update"].Require(Update);
    json["Title"].Require(Title);
}

// Builds the popup's node tree and keeps references to the groups and labels that are changed
// later. The English texts given here are what the player sees if UpdateUI finds no translation.
void KorvanePopupForceUpdate::Build(Node& node) {
    using Ui::At;
    Ui::MakeCanvas(node, kSortingOrder);
    auto& popup = node.Add<KorvanePopupForceUpdate>();
    Node& dim = Ui::AddBlocker(node, "Dim", Palette::kDim).Owner();

    Node& panel = Skin::AddPanel(dim, "Panel", At({0, 40}, {900, 960})).Owner();
    Skin::AddTitle(panel, Palette::kBlueTone, Application::kProductName);
    Node& well = Skin::AddWell(panel, "Picture", At({0, 165}, {760, 400}), Palette::kBlueTone.top).Owner();
    // The rays are added before the car and the sparkles, which belong in front of them.
    panel.Add<Entrance>(Skin::AddIcon(well, "rays", At({}, Vector2(390))).Owner());
    Skin::AddIcon(well, "car", At({}, Vector2(340)));
    Skin::AddIcon(well, "sparkle", At({-240, 80}, Vector2(110)));
    Skin::AddIcon(well, "sparkle", At({245, -70}, Vector2(80)));
    popup.textTitle =
        Skin::AddBodyText(panel, "textTitle", At({0, -130}, {780, 150}), "A new version is ready!", 56);

    constexpr float kButtonHeight = 170;
    // Both groups take the same place on the panel, since ShowGroups leaves just one of them
    // active.
    const auto addGroup = [&](const char* name) -> Node& {
        return Ui::AddRect(panel, name, At({0, -320}, {800, kButtonHeight})).Owner();
    };
    const auto addButton = [&](Node& group, const char* name, float x, float width, const Palette::Tone& tone,
                               const char* caption,
                               void (KorvanePopupForceUpdate::*handler)()) -> Ui::Label& {
        Ui::Button& button = Skin::AddButton(group, name, At({x, 0}, {width, kButtonHeight}), tone, caption);
        button.Owner().Add<Press>();
        // The handler is captured by value, because this helper's parameters are gone by the time
        // of a click.
        button.onClick.Connect(popup, [&popup, handler] { (popup.*handler)(); });
        return Skin::CaptionOf(button);
    };
    constexpr auto kUpdate = &KorvanePopupForceUpdate::ButtonUpdate;
    constexpr auto kCancel = &KorvanePopupForceUpdate::ButtonCancel;
    popup.groupOkCancel = addGroup("groupOkCancel");
    // In the 800 wide group this button spans -395 to -65 and the next one -45 to 395, which
    // leaves a gap of 20.
    popup.textCancel =
        addButton(*popup.groupOkCancel, "ButtonCancel", -230, 330, Palette::kGreyTone, "Later", kCancel);
    popup.textUpdate =
        addButton(*popup.groupOkCancel, "ButtonUpdate", 175, 440, Palette::kGreenTone, "Update", kUpdate);
    popup.groupOk = addGroup("groupOk");
    popup.textUpdate1 =
        addButton(*popup.groupOk, "ButtonUpdate", 0, 600, Palette::kGreenTone, "Update", kUpdate);
}

void KorvanePopupForceUpdate::ShowGroups(bool canCancel) {
    groupOkCancel->SetActive(canCancel);
    groupOk->SetActive(!canCancel);
}

void KorvanePopupForceUpdate::UpdateUI() {
    KorvanePopupForceUpdateLanguage asset;
    if (!Resources::Load(asset.kPath, asset))
        return Log::Error(std::string("Cannot load the asset ") + asset.kPath);
    const std::string language = Services::Get<Services::Device>().Facts().language;
    // The language must match exactly, including its case. With no such row the built-in texts
    // stay.
    const auto row = std::ranges::find(asset.localizeInfos, language, &LocalizeInfo::Language);
    if (row == asset.localizeInfos.end()) return;
    textTitle->SetText(row->Title);
    // Each group has an update button of its own, so both captions are set whichever group is
    // showing.
    textUpdate->SetText(row->Update);
    textUpdate1->SetText(row->Update);
    textCancel->SetText(row->Cancel);
}

void KorvanePopupForceUpdate::ButtonUpdate() {
    std::string address = KorvaneConfig::Instance<ForceUpdateConfig>()->k_core_popupUpdate_url_store_android;
    // An address that is not accepted is replaced by the app's own market page, so the button
    // still leads somewhere. An empty address is treated as simply not configured and is not
    // logged. Nothing here closes the popup.
    if (!IsStoreAddress(address)) {
        if (!address.empty())
            Log::Error("[KorvaneConfig] The store address is not a market, https or http address");
        address = std::string("market://details?id=") + Application::kIdentifier;
    }
    Services::Get<Services::Device>().OpenUrl(address);
}

} // namespace Korvane
