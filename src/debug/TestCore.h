#pragma once

#include "core/Poolable.h"
#include "core/Singleton.h"
#include "engine/ui/Label.h"

struct TestEventNonParam {};

struct TestEventHasParam {
    std::int32_t random1 = 0;
    float random2 = 0;
};

/// Switches cheats and the full log on for the rest of the run, and logs the test events.
class TestCoreDontDestroy : public Zor::SingletonBehaviourDontDestroy<TestCoreDontDestroy> {
    void OnAwake() override;
    void OnEventNonParamTriggered();
};

class TestIPoolable : public Engine::Component, public Zor::IPoolable {
public:
    void OnSpawnCallback() override {}
    void OnRecycleCallback() override {}
};

/// The handlers of the scene "TestCore".
class TestCoreTrigger : public Engine::Component {
public:
    /// A template, the caption of its button, and what was last spawned from it.
    struct Slot {
        Engine::Template source;
        Engine::Ref<Engine::Ui::Label> text;
        Engine::Ref<Engine::Node> spawned;
    };

    /// What each slot's button names, after "Spawn " or "Recycle ".
    static constexpr std::string_view kNoPoolCaption = "obj NO Register Pool";
    static constexpr std::string_view kHasPoolCaption = "obj HAS Register Pool";
    static constexpr std::string_view kPoolableCaption = "obj IPoolable";

    Slot noPool;
    Slot hasPool;
    Slot poolable;

    static void TestAds() { Engine::Scenes::Load("TestAds"); }
    static void TestCommon() { Engine::Scenes::Load("TestCommon"); }
    static void ReloadScene() { Engine::Scenes::Load(Engine::Scenes::ActiveIndex()); }

    static void SendEventNonParam();
    static void SendEventHasParamNoParam();
    static void SendEventHasParamWithParam();

    /// Each spawns its object, or recycles it if it is out.
    void SpawnObjNoRegisterPool();
    void SpawnObjWithRegisterPool();
    void SpawnObjIPoolable();
    void RecycleAll();
};
