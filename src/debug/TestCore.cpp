/*
 * Exercises the event bus and the object pools by hand. One component turns logging and cheats on
 * and registers listeners that write to the log; the other sends the events and drives three pool
 * slots. A slot's reference decides what its button does next, so caption and reference are always
 * changed together.
 */
#include "debug/TestCore.h"

#include "core/Events.h"
#include "core/PoolManager.h"
#include "debug/IngameLogcat.h"
#include "engine/base/Random.h"

#include <fmt/format.h>

using namespace Zor;

namespace {

void Announce(std::string_view text) {
    Log::Info(fmt::format("<color=yellow>{}</color>", text));
}

// Recycles only what the pool still counts as spawned, so it also serves for a slot whose object
// has already gone back. The slot is emptied and its caption reset either way.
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

} // namespace

void TestCoreDontDestroy::OnAwake() {
    ZorConfig::SetLogEnable(true);
    // Must come before the console is asked for at the end, since that removes itself when cheats
    // are off.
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
    // The same object and method as in OnAwake identify the listener. It thus answers one event
    // and then drops out, while the lambda registered beside it stays.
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
    Toggle(noPool, kNoPoolCaption);
}

void TestCoreTrigger::SpawnObjWithRegisterPool() {
    // Registers ahead of the spawn and skips this when the press is going to recycle.
    if (!hasPool.spawned) PoolExtensions::RegisterPool(hasPool.source);
    Toggle(hasPool, kHasPoolCaption);
}

void TestCoreTrigger::SpawnObjIPoolable() {
    Toggle(poolable, kPoolableCaption);
}

void TestCoreTrigger::RecycleAll() {
    PoolManager::Instance()->RecycleAll();
    // Or the next press of each button would recycle an object that is no longer out.
    Release(noPool, kNoPoolCaption);
    Release(hasPool, kHasPoolCaption);
    Release(poolable, kPoolableCaption);
}
