/*
 * Builds the extras page: exhibits on the 3D stage, screens that start hidden on the canvas, and
 * two grids of buttons that try them out. AddExtras makes the exhibits, the mask and the hidden
 * screens before the buttons, whose callbacks hold references to them. The tutorial demos share
 * one small enum for the step and one empty event for its completion, and most results are
 * reported as a toast.
 */
#include "debug/ExtrasPage.h"

#include "art/Cars.h"
#include "art/MeshBuilder.h"
#include "art/Models.h"
#include "core/Events.h"
#include "debug/TestCommon.h"
#include "debug/TestLook.h"
#include "game/GameEvents.h"
#include "korvane/warehouse/TestScript.h"
#include "screens/lose/LoseUI.h"
#include "shell/GDPR.h"
#include "shell/RatePopup.h"
#include "shell/tutorial/TutorialMasks.h"
#include "widgets/AnchorTool.h"
#include "widgets/DisplayHelpers.h"
#include "widgets/NoticeText.h"

#include <fmt/format.h>

namespace Zor::Test {
namespace {

using Ui::At;
namespace Anchor = Ui::Anchor;

constexpr float kFillSeconds = 1.5f;
constexpr float kKeepSeconds = 8;

enum class DemoStep { TapButton, TapObject };
// Values and names are paired by hand, so a step added to the enum needs an entry here too.
constexpr Core::Data::EnumNames::Entry kDemoSteps[] = {{0, "TapButton"}, {1, "TapObject"}};
// The argument has no name because only its type matters: it picks this overload for DemoStep.
Core::Data::EnumNames NamesOf(DemoStep) {
    return {kDemoSteps};
}
// It carries no data; the type alone tells listeners what happened.
struct DemoStepDone {};

void Toast(std::string message) {
    NoticeText::Instance()->ShowNotice(std::move(message));
}

/// A car that turns, a column that fills and drains on a timer, and a ball, which it answers.
MeshRenderer& AddExhibits(Node& stage) {
    Node& car = Art::AddCar(stage, Art::CarSize::Small, 0);
    // The three exhibits stand in a row at z -3.6, with x at -1.5, 0.35 and 1.8.
    car.SetLocalPosition({-1.5f, 0, -3.6f});
    car.SetLocalScale(0.7f);
    car.Add<Rotator>().speed = {0, 0.5f, 0};

    MeshRenderer& ball =
        Art::AddModel(stage, "Ball", Art::MeshBuilder().Paint(Palette::kPink).Ball(0.45f, 6).Build());
    ball.Owner().SetLocalPosition({0.35f, 0.45f, -3.6f});
    ball.Owner().Add<MySortingOrder>().sortingOrder = 1;

    const MeshPtr shape = Art::MeshBuilder().Paint(Palette::kBlue).Box({0.7f, 1.5f, 0.7f}, 0.3f, 4).Build();
    Node& column = Art::AddModel(stage, "Column", shape, Shader::Fill).Owner();
    column.SetLocalPosition({1.8f, 0, -3.6f});
    auto& fill = column.Add<FillAmount3D>();
    fill.startAmount = 0.2f;
    auto& timer = column.Add<Callback>();
    timer.loopDuration = kFillSeconds;
    // The timer's period equals the length of a fill, so each call finds the column near one end.
    // The test uses 0.6, midway between 0.2 and 1, and so still picks the right direction if a
    // fill has not quite ended: from about 0.2 it goes to 1, from about 1 back to 0.2.
    timer.callback.Connect(
        fill, [&fill] { fill.DoFillAmount(fill.CurrentAmount() < 0.6f ? 1 : 0.2f, kFillSeconds); });
    return ball;
}

void ShowMask2D(Ui::Button& target) {
    // Only this call passes the step's value. The mask below is given just the types, so the step
    // has to be started first.
    TutorialSystem::Instance()->RunStep<DemoStep, DemoStepDone>(DemoStep::TapButton);
    TutorialManager2D::Instance()->ShowMask<DemoStep, DemoStepDone>(target, [] { Toast("Step completed"); });
}

void ShowMask3D(MeshRenderer& target) {
    TutorialSystem::Instance()->RunStep<DemoStep, DemoStepDone>(DemoStep::TapObject);
    // The first callback raises DemoStepDone, the event this step is declared with; the second
    // reports the completed step.
    TutorialManager3D::Instance()->RunStep<DemoStep, DemoStepDone>(
        target, [] { Dispatch<DemoStepDone>(); }, [] { Toast("Step completed"); });
}

void FitAnchors(Node& target) {
    auto& tool = target.Add<AnchorTool>();
    tool.manualRefresh = true;
    tool.FetchAnchor();
    // Read back from the node after the tool has run, so the toast shows what it really set.
    const Vector2 corner = Ui::RectTransform::Of(target).AnchorMin();
    Toast(fmt::format("Anchored at {:.2f}, {:.2f}", corner.x, corner.y));
}

void KeepACar() {
    // Made without a parent, so it does not hang under any node of this page. Each press makes
    // another car.
    Node& keeper = Node::Create("KeptCar");
    keeper.SetLocalPosition({0.35f, 0, -1.2f});
    keeper.SetLocalScale(0.4f);
    Art::AddCar(keeper, Art::CarSize::Small, 1);
    // The timer belongs to the component that keeps the node through a load, so it outlasts a
    // reload as well and removes the car after 8 seconds. The captured reference holds because the
    // node owns the timer.
    keeper.Add<DontDestroyOnLoad>().CallLater("Leave", kKeepSeconds, [&keeper] { keeper.Destroy(); });
    Toast("It outlasts a reload");
}

/// The warehouse's sample messages, and the helpers that have no look of their own.
void AddTools(Node& screen) {
    using Korvane::TestScript;
    auto& samples = screen.Add<TestScript>();
    const auto logging = [&samples](void (TestScript::*handler)()) {
        // The member pointer is copied, since it is a parameter that ends with this call, while
        // the component stays on the screen's node and can be held by reference.
        return [&samples, handler] {
            (samples.*handler)();
            Toast("Logged");
        };
    };
    // FitAnchors looks up the back button when clicked, so that name must stay the same as in
    // AddExtras.
    AddButtonGrid(screen, 1540, 1020, 3,
                  {{"LogResource", "Log coins", logging(&TestScript::LogResource)},
                   {"LogInApp", "Log purchase", logging(&TestScript::LogInApp)},
                   {"LogLevel", "Log level", logging(&TestScript::LogLevel)},
                   {"LogAd", "Log ad", logging(&TestScript::LogAd)},
                   {"FitAnchors", "Fit anchors", [&screen] { FitAnchors(*screen.Find("btnBack")); },
                    Palette::kPurpleTone},
                   {"KeepACar", "Keep a car", KeepACar, Palette::kPurpleTone}});
}

} // namespace

void AddExtras(Node& canvas, Node& screen, Node& stage, Action goBack) {
    MeshRenderer& exhibit = AddExhibits(stage);
    AddHeading(screen, "Extras");
    AddTestButton(screen, At(Anchor::kTopRight, {-145, -90}, {230, Skin::kTouchSize}),
                  {"btnBack", "Back", std::move(goBack), Palette::kGoldTone});

    auto& panelMask = *Node::Build("TutorialMask", &canvas, [](Node& node) {
                           Ui::RectTransform::Of(node).SetPlacement(Ui::Stretch());
                           TutorialMask::Build(node);
                       }).Get<TutorialMask>();

    Tovrin::Parkora::LoseUI& lose = Tovrin::Parkora::AddLoseUI(canvas);
    lose.Owner().SetActive(false);
    // One action serves both the close button and the revive event: no level runs behind this
    // page, so a revive has nothing to do but close the screen.
    const Action closeLose = [&lose] { lose.Hide(true, {}); };
    AddListener<GameEvents::OnReviveEvent>(lose, closeLose);
    WithEffect(Skin::AddCloseButton(*lose.Owner().Find("Panel"), "btnClose")).onClick.Connect(closeLose);

    Node& consent = Ui::AddBlocker(canvas, "GDPR", Palette::kDim).Owner();
    GDPR::Build(consent);
    consent.SetActive(false);

    // The button is looked up at each click because the grid below has yet to create it. The
    // return type is written out since a deduced one would drop the reference and return a copy.
    // Callbacks capture this lambda by value, as it is a local that ends with the function.
    const auto target = [&screen]() -> Ui::Button& { return *screen.Find("ShowNotice")->Get<Ui::Button>(); };
    // Twelve buttons in three columns make four rows. The node named "ShowNotice" is also the
    // target of the 2D and panel masks, so renaming it breaks both.
    AddButtonGrid(screen, 190, 1020, 3,
                  {{"Mask2D", "2D mask", [target] { ShowMask2D(target()); }, Palette::kPurpleTone},
                   {"Mask3D", "3D mask", [&exhibit] { ShowMask3D(exhibit); }, Palette::kPurpleTone},
                   {"MaskPanel", "Panel mask", [&panelMask, target] { panelMask.ShowMask(target()); },
                    Palette::kPurpleTone},
                   {"ShowLoseUI", "Lose screen", [&lose] { lose.Show(true, {}); }},
                   {"ShowRatePopup", "Rate popup", [] { RatePopup::Instance()->ShowIfAvailable({}, true); }},
                   {"ShowConsentStep", "Consent step", [&consent] { consent.SetActive(true); }},
                   {"ShowNoticeError", "Error notice", TestCommon::ShowNoticeError},
                   {"ShowNotice", "Notice", TestCommon::ShowNotice},
                   {"ShowTestCollectEffect", "Collect effect", TestCommon::ShowTestCollectEffect},
                   {"GoSceneTestAd", "Ad tests", TestCommon::GoSceneTestAd, Palette::kGreenTone},
                   {"GoSceneTestCore", "Load by name", TestCommon::GoSceneTestCore, Palette::kGreenTone},
                   {"ReloadScene", "Reload", TestCommon::ReloadScene, Palette::kGreenTone}});
    AddTools(screen);
}

} // namespace Zor::Test
