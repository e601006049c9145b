/*
 * Builds a chain of demo popups, from home through the game and its result to a ranking, under one
 * HUD. AddDemoHud makes the frames, then binds and hides them. From there each next button calls a
 * method of its own frame, which asks the HUD singleton to show the following type, so the frames
 * hold no references to one another.
 */
#include "debug/DemoScreens.h"

#include "widgets/Controls.h"
#include "widgets/DisplayHelpers.h"

namespace Zor::Test {
namespace {

using Ui::At;

constexpr Vector2 kPanelSize{860, 960};
constexpr Ui::Placement kPicturePlace = At(Ui::Anchor::kTop, {0, -330}, {720, 380});

/// A popup with a title and a close button; its panel is its main frame.
template <class T>
T& AddPopup(Node& hud, const Palette::Tone& tone, std::string title) {
    // The node is named after the frame's type. The expression depends on T, so `template` is
    // needed for the parser to read the `<` as the start of an argument list.
    auto& frame = Ui::AddRect(hud, TypeName<T>()).Owner().template Add<T>();
    frame.hideOnTapBg = true;
    Node& panel = Skin::AddPanel(frame.Owner(), "Panel", At({}, kPanelSize)).Owner();
    Skin::AddTitle(panel, tone, std::move(title));
    // The close button asks the HUD to hide its current frame instead of switching this one off,
    // so the HUD's own record stays right.
    WithEffect(Skin::AddCloseButton(panel, "btnClose")).onClick.Connect([] {
        DemoMenuHUD::Instance()->HideCurrent();
    });
    return frame;
}

/// A picture, a line of text and the button that calls `next`.
template <class T>
void AddStep(T& frame, const std::string& icon, std::string text, std::string caption, void (T::*next)()) {
    Node& panel = frame.MainFrame();
    Node& well = Skin::AddWell(panel, "Picture", kPicturePlace, Rgb(0x6c77a3)).Owner();
    Node& window = Ui::AddImage(well, "Window", Ui::Stretch(6), Skin::Rounded(34)).Owner();
    // The rays are 820 across and the picture only 720 by 380, so the mask trims them to the
    // window. The icon added below goes on the well instead, outside the mask.
    window.Add<Ui::Mask>(false);
    Skin::AddIcon(window, "rays", At({}, Vector2(820))).Owner().Add<Rotator>().speed.z = -0.3f;
    Skin::AddIcon(well, icon, At({}, Vector2(240)));
    Skin::AddBodyText(panel, "Text", At({0, -125}, {720, 130}), std::move(text));
    WithEffect(Skin::AddButton(panel, "btnNext", At(Ui::Anchor::kBottom, {0, 175}, {620, 176}),
                               Palette::kGreenTone, std::move(caption), "play"))
        .onClick.Connect(frame, [&frame, next] { (frame.*next)(); });
}

void AddRanking(Node& panel) {
    constexpr std::pair<const char*, const char*> kRows[] = {{"emoji-cool", "Bus"},
                                                             {"emoji-happy", "Van"},
                                                             {"emoji-smile", "Mini"},
                                                             {"emoji-sleepy", "Tow truck"}};
    // Rows are 160 high and 184 apart, which leaves gaps of 24. The four sit at -220, -404, -588
    // and -772, so the last ends at -852, inside the panel's height of 960.
    float y = -220;
    for (const auto& [icon, name] : kRows) {
        Node& row = Skin::AddWell(panel, name, At(Ui::Anchor::kTop, {0, y}, {720, 160})).Owner();
        Skin::AddIcon(row, icon, At(Ui::Anchor::kLeft, {90, 0}, Vector2(112)));
        Skin::AddLabel(row, "Name", Ui::Stretch(180, 0, 40, 0), name, 62).style.alignment = Ui::Anchor::kLeft;
        y -= 184;
    }
}

} // namespace

void DemoHomePanel::GoIngame() {
    DemoMenuHUD::Instance()->Show<DemoIngamePanel>();
}

void DemoIngamePanel::GoResult() {
    DemoMenuHUD::Instance()->Show<DemoResultPanel>();
}

void DemoResultPanel::ShowRankingPopup() {
    DemoMenuHUD::Instance()->Show<DemoRankingPopup>();
}

void AddDemoHud(Node& canvas) {
    Node& node = Ui::AddRect(canvas, "DemoMenuHUD").Owner();
    auto& hud = node.Add<DemoMenuHUD>();
    hud.keepLastFrame = false;
    hud.backgroundButton = AddBackgroundButton(node);

    AddStep(AddPopup<DemoHomePanel>(node, Palette::kBlueTone, "Home"), "map",
            "The cross, the back key and a tap outside all close a frame", "Play", &DemoHomePanel::GoIngame);
    AddStep(AddPopup<DemoIngamePanel>(node, Palette::kRedTone, "In game"), "key",
            "Each frame takes the place of the one before", "Finish", &DemoIngamePanel::GoResult);
    // Kept in a variable because this frame gets a second button besides the one that AddStep
    // makes.
    auto& result = AddPopup<DemoResultPanel>(node, Palette::kGoldTone, "Well done!");
    WithEffect(Skin::AddButton(result.MainFrame(), "ShowOfferPopup",
                               At(Ui::Anchor::kBottom, {0, -110}, {400, 150}), Palette::kGoldTone, "Offer"))
        .onClick.Connect(result, [&result] { result.ShowOfferPopup(); });
    AddStep(result, "coin", "Every car has left the lot", "Ranking", &DemoResultPanel::ShowRankingPopup);
    AddRanking(AddPopup<DemoRankingPopup>(node, Palette::kPurpleTone, "Ranking").MainFrame());

    // Binding waits until all four frames exist, and hiding comes after it, so that the HUD starts
    // with none of them open.
    hud.BindAllFrame();
    hud.HideAll(false);
}

} // namespace Zor::Test
