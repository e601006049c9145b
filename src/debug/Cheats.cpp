/*
 * Builds the cheat panels of the home and level scenes. Both entry points return at once when
 * cheats are off; otherwise they call one shared builder, which makes a canvas of its own with a
 * toggle, a closed panel and that panel's bottom row, and hands the panel back for the caller's
 * two rows. Components find their buttons by node name, so the names in the grids and in the Find
 * calls must match.
 */
#include "debug/Cheats.h"

#include "art/Layer.h"
#include "debug/DebugLevel.h"
#include "debug/DebugSetLevel.h"
#include "debug/HideAllUI.h"
#include "debug/TestLook.h"
#include "engine/ui/Canvas.h"
#include "shell/Transition.h"
#include "widgets/DisplayHelpers.h"

using namespace Zor;

namespace {

using Test::AddButtonGrid;
using Test::AddTestButton;
using Test::kRowPitch;
using Ui::At;
namespace Anchor = Ui::Anchor;

constexpr int kCheatLayer = Art::Layer::kPopup + 1;
constexpr float kPanelWidth = 700;
constexpr float kPanelMargin = 40;
constexpr float kInnerWidth = kPanelWidth - 2 * kPanelMargin;

/// A panel that a button at the screen's edge opens and closes. It leaves two rows to its caller.
Node& AddCheatPanel(Node& scene) {
    const Ref<Node> gameUi = scene.Find("Canvas");
    Node& canvas = Ui::MakeCanvas(scene.AddChild("Cheats"), kCheatLayer).Owner();

    Ui::Label& fps = Skin::AddLabel(canvas, "FPSCounter", At(Anchor::kLeft, {84, 545}, {150, 44}), "", 34);
    fps.Owner().Add<Velmora::FPSCounter>().displayFps = fps;

    Node& panel =
        Skin::AddPanel(canvas, "Panel", At({0, 200}, {kPanelWidth, 3 * kRowPitch + 2.5f * kPanelMargin}))
            .Owner();
    panel.SetActive(false);
    Ui::Button& toggle = WithEffect(
        Skin::AddRoundButton(canvas, "btnCheats", At(Anchor::kLeft, {84, 450}, Vector2(Skin::kTouchSize)),
                             Palette::kPurpleTone, "star"));
    // The click flips whatever state the panel is in, so closing it elsewhere, as the win and lose
    // buttons do, leaves no flag out of step.
    toggle.onClick.Connect(panel, [&panel] { panel.SetActive(!panel.ActiveSelf()); });

    Node& row = AddButtonGrid(panel, kPanelMargin + 2 * kRowPitch, kInnerWidth, 2,
                              {{"AddCoin", "+100,000", {}, Palette::kGoldTone},
                               {"btnClickToHide", "Hide UI (x3)", {}, Palette::kGreyTone}});
    Node& coinButton = *row.Find("AddCoin");
    auto& coins = coinButton.Add<DebugAddCoin>();
    coinButton.Get<Ui::Button>()->onClick.Connect(coins, [&coins] { coins.AddCoin(); });

    // The hider sits outside the panel and the nodes it hides, so switching those off does not
    // switch it off with them.
    auto& hider = canvas.AddChild("HideAllUI").Add<HideAllUI>();
    hider.btnClickToHide = row.Find("btnClickToHide")->Get<Ui::Button>();
    // The cheat canvas itself is not listed, so its toggle stays on screen to bring the rest back.
    hider.uiToHide = {gameUi, fps.Owner()};
    return panel;
}

} // namespace

void Zor::AddHomeCheats(Node& scene) {
    if (!ZorConfig::CheatEnable()) return;
    Node& grid =
        AddButtonGrid(AddCheatPanel(scene), kPanelMargin, kInnerWidth, 2,
                      {{"bntDecreaseIndexLevel", "Level -1"},
                       {"bntIncreaseIndexLevel", "Level +1"},
                       {"bntIncreaseCoin", "+1,000", {}, Palette::kGoldTone},
                       {"GoTestCore", "Core tests",
                        [] { Transition::Instance()->LoadScene("TestCore", true); }, Palette::kPurpleTone}});
    // DebugLevel uses these three references in its Start without a null check, so they must be
    // set before that runs.
    auto& steps = grid.Add<DebugLevel>();
    steps.bntDecreaseIndexLevel = grid.Find("bntDecreaseIndexLevel")->Get<Ui::Button>();
    steps.bntIncreaseIndexLevel = grid.Find("bntIncreaseIndexLevel")->Get<Ui::Button>();
    steps.bntIncreaseCoin = grid.Find("bntIncreaseCoin")->Get<Ui::Button>();
}

void Zor::AddLevelCheats(Node& scene) {
    if (!ZorConfig::CheatEnable()) return;
    Node& panel = AddCheatPanel(scene);
    Node& node = Ui::AddRect(panel, "DebugSetLevel").Owner();
    auto& cheats = node.Add<Cheat::DebugSetLevel>();

    // The inner width of 620 gives halves of 620 / 2 - 6 = 304, centred 620 / 4 + 3 = 158 from the
    // middle. The right one thus runs from 6 to 310, and its mirror image leaves a gap of 12
    // between them.
    constexpr Vector2 kHalf{kInnerWidth / 2 - 6, Skin::kTouchSize};
    constexpr Vector2 kRightHalf{kInnerWidth / 4 + 3, -kPanelMargin - kRowPitch / 2};
    cheats.levelInput =
        Skin::AddTextField(node, "levelInput", At(Anchor::kTop, kRightHalf * Vector2(-1, 1), kHalf), "Level");
    AddTestButton(node, At(Anchor::kTop, kRightHalf, kHalf),
                  {"ForceSetLevel", "Set level", [&cheats] { cheats.ForceSetLevel(); }});

    // The panel closes, to show the screen that follows.
    const auto ending = [&](void (Cheat::DebugSetLevel::*force)()) {
        // `force` is copied because it is a parameter of the outer lambda and gone by the time of
        // the click; the component and the panel live on in the scene.
        return [&cheats, &panel, force] {
            (cheats.*force)();
            panel.SetActive(false);
        };
    };
    AddButtonGrid(node, kPanelMargin + kRowPitch, kInnerWidth, 2,
                  {{"ForceWin", "Win", ending(&Cheat::DebugSetLevel::ForceWin), Palette::kGreenTone},
                   {"ForceLose", "Lose", ending(&Cheat::DebugSetLevel::ForceLose), Palette::kRedTone}});
}
