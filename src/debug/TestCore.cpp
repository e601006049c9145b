#include "debug/TestCore.h"

#include "art/Cars.h"
#include "core/Events.h"
#include "core/PoolManager.h"
#include "debug/IngameLogcat.h"
#include "debug/TestLook.h"
#include "engine/base/Random.h"
#include "shell/SafeArea.h"
#include "shell/Transition.h"
#include "widgets/DisplayHelpers.h"

#include <fmt/format.h>

using namespace Zor;

namespace {

constexpr const char* kNoPool = "obj NO Register Pool";
constexpr const char* kHasPool = "obj HAS Register Pool";
constexpr const char* kPoolable = "obj IPoolable";

void Announce(std::string_view text) {
    Log::Info(fmt::format("<color=yellow>{}</color>", text));
}

void Release(TestCoreTrigger::Slot& slot, std::string_view what) {
    if (PoolExtensions::HasSpawned(slot.spawned)) PoolExtensions::Recycle(slot.spawned);
    slot.spawned = nullptr;
    slot.text->SetText(fmt::format("Spawn {}", what));
}

void Toggle(TestCoreTrigger::Slot& slot, std::string_view what) {
    if (slot.spawned) return Release(slot, what);
    slot.text->SetText(fmt::format("Recycle {}", what));
    slot.spawned = PoolExtensions::Spawn(slot.source);
}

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
    Template noPool = TurningCar("NoPool", -1.5f, 0, false);
    Template hasPool = TurningCar("HasPool", 0, 2, false);
    Template poolable = TurningCar("Poolable", 1.5f, 4, true);
};

} // namespace

void TestCoreDontDestroy::OnAwake() {
    ZorConfig::SetLogEnable(true);
    ZorConfig::SetCheatEnable(true);
    EventDispatcher& bus = *EventDispatcher::Instance();
    bus.SetLogEnable(true);

    bus.AddListener<TestEventNonParam>({*this, &TestCoreDontDestroy::OnEventNonParamTriggered});
    bus.AddListener<TestEventNonParam>([] { Announce("OnEventNonParamTriggered 2"); });
    AddListener<TestEventHasParam>(
        *this, [] { Announce("OnEventHasParamNoParamTriggerd"); }, false);
    AddListener<TestEventHasParam>(
        *this,
        [](TestEventHasParam event) {
            Announce(fmt::format("OnEventHasParamTriggerd : param1={0}, param2={1}", event.random1,
                                 event.random2));
        },
        false);
    AddListener<TestEventHasParam>(
        *this, [] { Announce("OnEventHasParamNoParamTriggerd 2"); }, false);

    Logcat::IngameLogcat::Available().Preload();
}

void TestCoreDontDestroy::OnEventNonParamTriggered() {
    Announce("OnEventNonParamTriggered");
    EventDispatcher::Instance()->RemoveListener<TestEventNonParam>(
        {*this, &TestCoreDontDestroy::OnEventNonParamTriggered});
}

void TestCoreTrigger::SendEventNonParam() {
    Dispatch<TestEventNonParam>();
}

void TestCoreTrigger::SendEventHasParamNoParam() {
    Dispatch<TestEventHasParam>();
}

void TestCoreTrigger::SendEventHasParamWithParam() {
    Dispatch(TestEventHasParam{Random::Range(1, 5), Random::Range(6.f, 10.f)});
}

void TestCoreTrigger::SpawnObjNoRegisterPool() {
    Toggle(noPool, kNoPool);
}

void TestCoreTrigger::SpawnObjWithRegisterPool() {
    if (!hasPool.spawned) PoolExtensions::RegisterPool(hasPool.source);
    Toggle(hasPool, kHasPool);
}

void TestCoreTrigger::SpawnObjIPoolable() {
    Toggle(poolable, kPoolable);
}

void TestCoreTrigger::RecycleAll() {
    PoolManager::Instance()->RecycleAll();
    // Or the next press of each button would recycle an object that is no longer out.
    Release(noPool, kNoPool);
    Release(hasPool, kHasPool);
    Release(poolable, kPoolable);
}

void Zor::Test::BuildTestCoreScene(Node& scene) {
    scene.AddChild("TestCoreDontDestroy").Add<TestCoreDontDestroy>();
    Node& screen = AddSafeArea(AddTestCanvas(scene));
    auto& core = screen.Add<TestCoreTrigger>();
    AddHeading(screen, "Core tests");

    const auto addSection = [&](float top, int rows, int columns, std::string title,
                                const std::vector<TestButton>& buttons) -> Node& {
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
    const auto spawning = [](const char* what) { return fmt::format("Spawn {}", what); };
    const std::vector<Node*>& poolButtons =
        addSection(944, 2, 2, "Pool",
                   {{"SpawnObjNoRegisterPool", spawning(kNoPool), [&core] { core.SpawnObjNoRegisterPool(); },
                     Palette::kGoldTone},
                    {"SpawnObjWithRegisterPool", spawning(kHasPool),
                     [&core] { core.SpawnObjWithRegisterPool(); }, Palette::kGoldTone},
                    {"SpawnObjIPoolable", spawning(kPoolable), [&core] { core.SpawnObjIPoolable(); },
                     Palette::kGoldTone},
                    {"RecycleAll", "Recycle all", [&core] { core.RecycleAll(); }, Palette::kRedTone}})
            .Children();

    const auto captionOf = [&](int button) {
        Ui::Label* caption = poolButtons[button]->GetInChildren<Ui::Label>();
        caption->style.wrap = true;
        return caption;
    };
    const TestTemplates& templates = PerRun<TestTemplates>();
    core.noPool = {templates.noPool, captionOf(0)};
    core.hasPool = {templates.hasPool, captionOf(1)};
    core.poolable = {templates.poolable, captionOf(2)};
}
