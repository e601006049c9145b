/*
 * Keeps the list of registered scenes and swaps the loaded one by running its builder inside the
 * world's scene replacement. Immediate and background loads end in the same `SceneList::Load`; a
 * background load first waits in a queue, of which `AdvanceLoads` moves only the front entry. The
 * functions in `Scenes` pass calls on to the list of the current run, and names are turned into
 * build indices first.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/SceneList.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

// A scene is code and takes no time to fetch. Its load still spans a few frames, as callers expect.
constexpr float kProgressPerFrame = 0.3f;

Node* FindActive(const Node& parent, std::string_view name) {
    for (Node* child : parent.Children()) {
        // Nothing below an inactive node can be active, so its whole branch is skipped.
        if (!child->IsActive()) continue;
        if (child->Name() == name) return child;
        if (Node* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

std::optional<int> KnownIndex(std::string_view name) {
    const int index = Scenes::IndexOf(name);
    if (index >= 0) return index;
    Log::Error("There is no scene named '" + std::string(name) + "'");
    return std::nullopt;
}

} // namespace

bool SceneList::Check(int index) const {
    if (index >= 0 && index < std::ssize(entries)) return true;
    Log::Error("There is no scene with the build index " + std::to_string(index));
    return false;
}

void SceneList::Load(int index) {
    if (!Check(index)) return;
    PerRun<World>().ReplaceScene([&](Node& root) {
        // Set before building, so that the builder already sees the new scene as the active one.
        activeIndex = index;
        entries[index].build(root);
    });
    Log::Guard([&] { loaded.Emit(index); });
}

std::shared_ptr<SceneLoad> SceneList::LoadAsync(int index) {
    if (!Check(index)) return nullptr;
    // The queue and the caller share the load; a count of one later shows that the caller has let
    // go.
    auto load = loads.emplace_back(std::make_shared<SceneLoad>());
    load->index = index;
    return load;
}

void SceneList::AdvanceLoads() {
    // A held load that nobody can release any more must not block those behind it.
    std::erase_if(loads, [](const auto& load) { return !load->allowActivation && load.use_count() == 1; });
    if (loads.empty()) return;

    // A copy of the pointer, since erasing the queue's entry below could otherwise free the load
    // while it is in use.
    const std::shared_ptr<SceneLoad> load = loads.front();
    if (load->progress < SceneLoad::kReady) {
        // Successive calls give 0.3, 0.6 and 0.9, and the fourth activates the scene. A load held
        // at 0.9 keeps those behind it waiting.
        load->progress = std::min(load->progress + kProgressPerFrame, SceneLoad::kReady);
    } else if (load->allowActivation) {
        // Taken off the queue and marked done before `Load`, because the scene's own code may
        // start further loads or ask about this one.
        loads.erase(loads.begin());
        load->progress = 1;
        Load(load->index);
    }
}

namespace Scenes {

void Register(std::string name, Builder build) {
    PerRun<SceneList>().entries.push_back({std::move(name), std::move(build)});
}

int IndexOf(std::string_view name) {
    const auto& entries = PerRun<SceneList>().entries;
    // When two scenes share a name, the one registered first is found.
    const auto found = std::ranges::find(entries, name, &SceneList::Entry::name);
    return found == entries.end() ? -1 : int(found - entries.begin());
}

int Count() {
    return int(PerRun<SceneList>().entries.size());
}

int ActiveIndex() {
    return PerRun<SceneList>().activeIndex;
}

std::string ActiveName() {
    return ActiveIndex() < 0 ? "" : PerRun<SceneList>().entries[ActiveIndex()].name;
}

void Load(int index) {
    PerRun<SceneList>().Load(index);
}

void Load(std::string_view name) {
    if (const auto index = KnownIndex(name)) Load(*index);
}

std::shared_ptr<SceneLoad> LoadAsync(int index) {
    return PerRun<SceneList>().LoadAsync(index);
}

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name) {
    const auto index = KnownIndex(name);
    return index ? LoadAsync(*index) : nullptr;
}

Signal<int>& Loaded() {
    return PerRun<SceneList>().loaded;
}

std::array<Node*, 2> Roots() {
    const World& world = PerRun<World>();
    return {&world.SceneRoot(), &world.KeptRoot()};
}

Node* Find(std::string_view name) {
    // The loaded scene is searched before the kept nodes, so it wins when both have an active node
    // of that name.
    for (const Node* root : Roots())
        if (Node* found = FindActive(*root, name)) return found;
    return nullptr;
}

} // namespace Scenes
} // namespace Engine
