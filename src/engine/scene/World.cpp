/*
 * Holds the node tree and runs the hooks of its components. Two roots stand side by side, one for
 * the current scene and one for kept nodes, and `nodes` owns what hangs below them. Destruction
 * goes in stages: an object is told of its end, marked expired and moved to `graveyard`, and its
 * memory goes when `FlushDestruction` empties that. A pointer to something a hook destroyed
 * therefore holds until the flush.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Engine {

// `MakeRoot` writes to `nodes` while the members are still being set, so `nodes` must stay
// declared above both root pointers.
World::World() : sceneRoot(&MakeRoot(false)), keptRoot(&MakeRoot(false)) {}

Node& World::MakeRoot(bool asleep) {
    auto* root = new Node("");
    nodes.emplace(root, root);
    root->isRoot = true;
    root->asleep = asleep;
    root->active = !asleep;
    return *root;
}

Node& World::Make(std::string name, Node* parent, bool asleep) {
    auto* node = new Node(std::move(name));
    nodes.emplace(node, node);
    node->asleep = asleep;
    node->Link(parent ? parent : sceneRoot);
    node->active = !asleep && node->parent->active;
    // A child of a destroyed node shares its end.
    if (!node->parent->IsAlive()) Destroy(*node);
    return *node;
}

void World::Wake(Node& node) {
    if (node.dying) return;
    node.asleep = false;
    node.RefreshActive();
}

void World::ReplaceScene(const Builder& build) {
    Node& old = *sceneRoot;
    Node& fresh = MakeRoot(true);
    // What the old scene's last hooks create belongs to the new one, and wakes with it.
    sceneRoot = &fresh;
    Destroy(old);
    // A hook of the old scene may have replaced the scene again, which destroys `fresh`.
    if (!fresh.IsAlive()) return;
    Log::Guard([&] { build(fresh); });
    Wake(fresh);
}

void World::Destroy(Node& node) {
    if (node.dying) return;
    // Set before any hook runs, so a hook that destroys this node again returns at once.
    node.dying = true;
    node.asleep = true;
    node.RefreshActive();

    // The whole tree hears of its end while all of it can still be reached.
    for (Component* component : node.GetAllInChildren<Component>(true))
        if (component->Owner().IsWithin(node)) component->Finish();
    node.Link(nullptr);
    Bury(node);
}

void World::Bury(Node& node) {
    if (!node.IsAlive()) return;
    node.dying = true;
    for (const auto& component : node.components)
        component->Expire();
    node.Expire();
    graveyard.push_back(std::move(nodes.extract(&node).mapped()));
    for (Node* child : node.children)
        Bury(*child);
}

void World::Destroy(Component& component) {
    component.SetEnabled(false);
    component.Finish();
    // A hook may have destroyed the component already, and then `siblings` need no longer hold it.
    if (!component.IsAlive()) return;
    component.Expire();
    auto& siblings = component.Owner().components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void World::FlushDestruction() {
    // Hooks may queue more, so this repeats until both lists are empty. Each batch is taken out
    // first, so that new entries do not land in a list being walked.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
            if (component) Destroy(*component);
        for (const Ref<Node>& node : std::exchange(doomedNodes, {}))
            if (node) Destroy(*node);
    }
    std::exchange(graveyard, {});
}

void World::DestroyEverything() {
    FlushDestruction();
    // The scene goes first, as at any load, then the kept nodes, newest first. The scene's root
    // sleeps by then, so whatever their last hooks create never wakes.
    ReplaceScene([](Node&) {});
    sceneRoot->asleep = true;
    sceneRoot->RefreshActive();
    while (!keptRoot->children.empty())
        Destroy(*keptRoot->children.back());
    while (!sceneRoot->children.empty())
        Destroy(*sceneRoot->children.back());
    FlushDestruction();
}

void World::StartPending() {
    // A `Start` may enable more components; they start in this same pass.
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        Component* component = pendingStart[i].Get();
        if (!component || !component->running || component->started) continue;
        // Set before `Start` runs, so a component queued twice starts once and is listed once for
        // updates.
        component->started = true;
        fixedUpdates.emplace_back(component);
        updates.emplace_back(component);
        Log::Guard([&] { component->Start(); });
    }
    pendingStart.clear();
}

// Survivors are packed to the front in place: with the second of four entries gone, the others
// land at 0, 1 and 2 and the list shrinks to 3. `StartPending` comes first because it appends to
// these lists, which must not happen during the walk.
void World::Tick(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*wanted) {
    StartPending();
    std::size_t kept = 0;
    for (const Ref<Component>& entry : list) {
        Component* component = entry.Get();
        if (!component) continue;
        if (component->running) Log::Guard([&] { (component->*hook)(); });
        if (component->*wanted) list[kept++] = entry;
    }
    list.resize(kept);
}

void World::FixedUpdate() {
    Tick(fixedUpdates, &Component::FixedUpdate, &Component::wantsFixedUpdate);
}

void World::Update() {
    Tick(updates, &Component::Update, &Component::wantsUpdate);
}

// Listeners are gathered before the first is told, as a hook may change the tree. Each is then
// checked again, so one destroyed or put to sleep meanwhile hears nothing.
void World::Broadcast(const std::function<void(Component&)>& notify) {
    std::vector<Ref<Component>> listeners;
    for (const Node* root : {keptRoot, sceneRoot})
        root->ForEachComponent(false, [&](Component& component) { listeners.emplace_back(component); });
    for (const Ref<Component>& listener : listeners)
        if (listener && listener->awake) Log::Guard([&] { notify(*listener); });
}

void World::NotifyFocus(bool focused) {
    Broadcast([=](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyPause(bool paused) {
    Broadcast([=](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace Engine
