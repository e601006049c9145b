#pragma once

#include "engine/scene/Node.h"

#include <unordered_map>

namespace Engine {

/// Owns every node and drives the components' per-frame hooks. For the engine's own use.
class World {
public:
    World();

    Node& SceneRoot() const { return *sceneRoot; }
    Node& KeptRoot() const { return *keptRoot; }

    /// Makes a node under `parent`. One made asleep stays inactive until it is passed to `Wake`.
    Node& Make(std::string name, Node* parent, bool asleep);
    void Wake(Node& node);

    /// Destroys the loaded scene and builds another in its place.
    void ReplaceScene(const Builder& build);

    void QueueStart(Component& component) { pendingStart.emplace_back(component); }
    void QueueDestruction(Node& node) { doomedNodes.emplace_back(node); }
    void QueueDestruction(Component& component) { doomedComponents.emplace_back(component); }

    void StartPending();
    void FixedUpdate();
    void Update();
    /// Destroys what was queued, and frees everything destroyed in this frame.
    void FlushDestruction();
    void DestroyEverything();

    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    Node& MakeRoot(bool asleep);
    void Destroy(Node& node);
    void Destroy(Component& component);
    void Bury(Node& node);
    void Tick(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*wanted);
    void Broadcast(const std::function<void(Component&)>& notify);

    std::unordered_map<const Node*, std::unique_ptr<Node>> nodes;
    /// Destroyed, but kept in memory until the frame ends: one of them may still be running.
    std::vector<std::unique_ptr<Object>> graveyard;
    Node* sceneRoot;
    Node* keptRoot;

    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<Component>> fixedUpdates;
    std::vector<Ref<Component>> updates;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
};

} // namespace Engine
