/*
 * Nodes move between two records: the parked ones, queued by template, and the list of live ones
 * with the template each came from. Spawn takes a node from the front of a queue or builds one,
 * and both paths end in Release, which activates, records and notifies. Recycle goes the other way
 * and uses the live list to find the queue a node belongs to. A node missing from that list cannot
 * be parked and is destroyed.
 */
#include "core/PoolManager.h"

#include <algorithm>

namespace Zor {
namespace {

constexpr std::string_view kNullCheck = "[PoolManager] Cannot check 'IsPoolable' with null game object.";

} // namespace

// The size counts parked nodes and not live ones: with 3 parked, a size of 5 makes 2 more and a
// size of 2 changes nothing. A size of 0 can still create the empty queue, which is what marks the
// template as pooled.
void PoolManager::RegisterPool(const Template& prefab, int initialPoolSize) {
    if (!prefab) return;
    auto& parked = pooledObjects[prefab];
    while (std::ssize(parked) < initialPoolSize) {
        Node& node = Make(prefab, &Owner(), {});
        node.SetActive(false);
        parked.emplace_back(node);
    }
}

void PoolManager::UnRegisterPool(const Template& prefab) {
    if (!prefab || !IsRegistered(prefab)) return;
    // Live nodes are parked first, so that the next step destroys them too.
    RecycleAll(prefab);
    DestroyPooled(prefab);
}

Node* PoolManager::Spawn(const Template& prefab, const Placement& placement, bool createPoolIfNeed) {
    if (!prefab) {
        Logs::LogError("[PoolManager] Cannot spawn a null prefab!");
        return nullptr;
    }

    if (const auto pool = pooledObjects.find(prefab); pool != pooledObjects.end()) {
        Ref<Node> reused;
        // References whose node has died are dropped on the way. The step runs before the test, so
        // the node that is found leaves the queue as well.
        for (auto& parked = pool->second; !reused && !parked.empty(); parked.pop_front())
            reused = parked.front();
        return &GetObject(reused.Get(), prefab, placement);
    }

    Node& node = Make(prefab, placement.parent, [&](Node& made) { Place(made, prefab, placement); });
    const bool pooled = createPoolIfNeed || node.Get<IPoolable>();
    return &Release(node, prefab, pooled, pooled);
}

Node& PoolManager::GetObject(Node* obj, const Template& prefab, const Placement& placement, bool addToSpawns,
                             bool createPool) {
    const auto place = [&](Node& node) { Place(node, prefab, placement); };
    if (obj) place(*obj);
    return Release(obj ? *obj : Make(prefab, placement.parent, place), prefab, addToSpawns, createPool);
}

Node& PoolManager::Make(const Template& prefab, Node* parent, const Builder& adjust) {
    return prefab.Instantiate(parent, [&](Node& node) {
        // Read before `adjust` moves the node, so that Place can give a reused node the template's
        // own values where the caller left them out.
        builtPlacements[prefab] = {nullptr, node.LocalPosition(), node.LocalScale(), node.LocalRotation()};
        if (adjust) adjust(node);
    });
}

void PoolManager::Place(Node& node, const Template& prefab, const Placement& placement) const {
    const auto found = builtPlacements.find(prefab);
    const Placement built = found == builtPlacements.end() ? Placement{} : found->second;
    node.SetParent(placement.parent);
    node.SetPosition(placement.position.value_or(built.position.value_or(Vector3())));
    node.SetLocalScale(placement.scale.value_or(built.scale.value_or(Vector3(1))));
    node.SetRotation(placement.rotation.value_or(built.rotation.value_or(Quaternion())));
}

Node& PoolManager::Release(Node& node, const Template& prefab, bool addToSpawns, bool createPool) {
    node.SetActive(true);
    if (createPool) RegisterPool(prefab);
    if (addToSpawns) {
        // Dead entries go, and so does an earlier entry for this node, so a node is listed at most
        // once.
        std::erase_if(spawnedObjects, [&](const Spawned& live) { return !live.node || live.node == node; });
        spawnedObjects.push_back({node, prefab});
    }
    if (auto* poolable = node.Get<IPoolable>()) poolable->OnSpawnCallback();
    return node;
}

void PoolManager::Recycle(Ref<Node> obj) {
    if (!obj) return;
    IPoolable* poolable = obj->Get<IPoolable>();
    if (poolable) poolable->OnRecycleCallback();
    obj->SetParent(&Owner());
    obj->SetActive(false);

    if (const auto live = std::ranges::find(spawnedObjects, obj, &Spawned::node);
        live != spawnedObjects.end()) {
        // Copied, because the erase destroys the entry it is read from.
        const Template prefab = live->prefab;
        spawnedObjects.erase(live);
        if (poolable || HasPooled(prefab)) return pooledObjects[prefab].push_back(obj);
    }

    // It lives until the frame ends, and must not be handed out meanwhile.
    for (auto& [prefab, parked] : pooledObjects)
        std::erase(parked, obj);
    obj->Destroy();
}

void PoolManager::RecycleAll(const Template& prefab) {
    // Walks a copy, since Recycle erases from the list itself.
    for (const Spawned& live : std::vector(spawnedObjects))
        if (live.prefab == prefab) Recycle(live.node);
}

void PoolManager::RecycleAll() {
    for (const Spawned& live : std::vector(spawnedObjects))
        Recycle(live.node);
}

void PoolManager::DestroyPooled(const Template& prefab) {
    if (!HasPooled(prefab)) return;
    for (const Ref<Node>& parked : std::exchange(pooledObjects[prefab], {}))
        if (parked) parked->Destroy();
}

void PoolManager::DestroyAll() {
    Log::Guard([this] { RecycleAll(); });
    // Emptying a queue leaves its key in place, so the walk over the map stays valid.
    for (const auto& [prefab, parked] : pooledObjects)
        DestroyPooled(prefab);
}

bool PoolManager::IsRegistered(const Template& prefab) const {
    if (!prefab) Logs::LogError(kNullCheck);
    return HasPooled(prefab);
}

bool PoolManager::IsRegistered(Ref<Node> obj) const {
    if (!obj) Logs::LogError(kNullCheck);
    return obj && (HasSpawned(obj) || obj->Get<IPoolable>());
}

bool PoolManager::HasSpawned(Ref<Node> obj) const {
    return obj && std::ranges::find(spawnedObjects, obj, &Spawned::node) != spawnedObjects.end();
}

} // namespace Zor
