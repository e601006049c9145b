/*
 * Lays out the core test screen: three titled panels of buttons for scenes, events and pools. The
 * pool buttons are wired in two steps: first they are built with their starting captions, then
 * their labels are put into the slots of TestCoreTrigger, which rewrites them at each press. What
 * the slots spawn are small turning cars, built from templates that are kept for the whole run.
 */
#include "debug/TestCoreScene.h"

#include "art/Cars.h"
#include "debug/TestCore.h"
#include "debug/TestLook.h"
#include "shell/SafeArea.h"
#include "shell/Transition.h"
#include "widgets/DisplayHelpers.h"

#include <fmt/format.h>

namespace Zor::Test {
namespace {

// The builder captures by value because it runs at a later spawn, when these parameters are long
// gone. Only a poolable car gets the TestIPoolable component.
Template TurningCar(std::string name, float x, int paint, bool poolable) {
    return {std::move(name), [=](Node& node) {
                node.SetLocalPosition({x, 0, -7.4f});
                node.SetLocalScale(0.6f);
                Art::AddCar(node, Art::CarSize::Small, paint);
                node.Add<Rotator>().speed = {0, 1, 0};
                if (poolable) node.Add<TestIPoolable>();
            }};
}

/// Kept for the run, since a pool belongs to one template and outlives the scene.
struct TestTemplates {
    // The x positions -1.5, 0 and 1.5 keep the three cars side by side when all are out.
    Template noPool = TurningCar("NoPool", -1.5f, 0, false);
    Template hasPool = TurningCar("HasPool", 0, 2, false);
    Template poolable = TurningCar("Poolable", 1.5f, 4, true);
};

} // namespace

void BuildTestCoreScene(Node& scene) {
    scene.AddChild("TestCoreDontDestroy").Add<TestCoreDontDestroy>();
    Node& screen = AddSafeArea(AddTestCanvas(scene));
    auto& core = screen.Add<TestCoreTrigger>();
    AddHeading(screen, "Core tests");

    const auto addSection = [&](float top, int rows, int columns, std::string title,
                                const std::vector<TestButton>& buttons) -> Node& {
        // One pitch for each row, plus 124 for the title and the edges. `rows` is not worked out
        // from the buttons, so the caller has to keep it in step: four buttons in two columns need
        // 2, three in three columns need 1.
        const float height = float(rows) * kRowPitch + 124;
        Node& panel =
            Skin::AddPanel(screen, title, Ui::At(Ui::Anchor::kTop, {0, -top - height / 2}, {1020, height}))
                .Owner();
        Skin::AddBodyText(panel, "Title", Ui::At(Ui::Anchor::kTop, {0, -50}, {900, 56}), title);
        return AddButtonGrid(panel, 78, 950, columns, buttons);
    };
    addSection(180, 2, 2, "Scenes",
               {{"TestCommon", "Widgets", TestCoreTrigger::TestCommon},
                {"TestAds", "Ads", TestCoreTrigger::TestAds},
                {"ReloadScene", "Reload", TestCoreTrigger::ReloadScene},
                {"GoToGame", "On to the game",
                 [] { Transition::Instance()->LoadSceneWithBanner(SceneIndex::kHome, ScreenName::Home); },
                 Palette::kGreenTone}});
    addSection(640, 1, 3, "Events (see the log)",
               {{"SendEventNonParam", "Plain", TestCoreTrigger::SendEventNonParam, Palette::kPurpleTone},
                {"SendEventHasParamNoParam", "Zeroed", TestCoreTrigger::SendEventHasParamNoParam,
                 Palette::kPurpleTone},
                {"SendEventHasParamWithParam", "Random", TestCoreTrigger::SendEventHasParamWithParam,
                 Palette::kPurpleTone}});
    // Gives the same wording that TestCoreTrigger writes after a recycle, so a button reads alike
    // before its first use and after each round.
    const auto spawning = [](std::string_view what) { return fmt::format("Spawn {}", what); };
    const std::vector<Node*>& poolButtons =
        addSection(944, 2, 2, "Pool",
                   {{"SpawnObjNoRegisterPool", spawning(TestCoreTrigger::kNoPoolCaption),
                     [&core] { core.SpawnObjNoRegisterPool(); }, Palette::kGoldTone},
                    {"SpawnObjWithRegisterPool", spawning(TestCoreTrigger::kHasPoolCaption),
                     [&core] { core.SpawnObjWithRegisterPool(); }, Palette::kGoldTone},
                    {"SpawnObjIPoolable", spawning(TestCoreTrigger::kPoolableCaption),
                     [&core] { core.SpawnObjIPoolable(); }, Palette::kGoldTone},
                    {"RecycleAll", "Recycle all", [&core] { core.RecycleAll(); }, Palette::kRedTone}})
            .Children();

    // `button` is the place in the list above, so the three spawning buttons must stay first and
    // in this order. Wrapping is on because the captions are long: "Recycle obj HAS Register Pool"
    // has 29 characters.
    const auto captionOf = [&](int button) {
        Ui::Label* caption = poolButtons[button]->GetInChildren<Ui::Label>();
        caption->style.wrap = true;
        return caption;
    };
    const TestTemplates& templates = PerRun<TestTemplates>();
    // The third member, the spawned object, is left empty in each slot, so the first press spawns.
    core.noPool = {templates.noPool, captionOf(0)};
    core.hasPool = {templates.hasPool, captionOf(1)};
    core.poolable = {templates.poolable, captionOf(2)};
}

} // namespace Zor::Test
