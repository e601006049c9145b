#pragma once

#include "core/Poolable.h"
#include "core/Singleton.h"

#include <deque>
#include <map>

namespace Zor {

/// Where a spawned node goes. What is left out is as the template builds it.
struct Placement {
    Node* parent = nullptr;
    std::optional<Vector3> position;    ///< In the world.
    std::optional<Vector3> scale;       ///< Local.
    std::optional<Quaternion> rotation; ///< In the world.
};

/// Reuses the nodes made from templates, first in, first out. Parked nodes are inactive children
/// of the manager, and so survive scene loads. Main thread only.
class PoolManager : public SingletonBehaviourDontDestroy<PoolManager> {
public:
    /// Gives the template a pool, and fills it up to `initialPoolSize` parked nodes.
    void RegisterPool(const Template& prefab, int initialPoolSize = 0);
    /// Recycles the template's live nodes and destroys all that are parked. It keeps its empty pool.
    void UnRegisterPool(const Template& prefab);

    /// A parked node, or else a new one. A template without a pool gets one if `createPoolIfNeed`
    /// is set or its nodes are `IPoolable`; otherwise the node is destroyed when it is recycled.
    Node* Spawn(const Template& prefab, const Placement& placement = {}, bool createPoolIfNeed = true);

    /// The same, giving the node's `T`.
    template <std::derived_from<Component> T>
    T* Spawn(const Template& prefab, const Placement& placement = {}, bool createPoolIfNeed = true) {
        if (!prefab) {
            Logs::LogError("[PoolManager] Cannot spawn a null object. Return value=null");
            return nullptr;
        }
        return Spawn(prefab, placement, createPoolIfNeed)->Get<T>();
    }

    /// Places and activates `obj`, or a new node when there is none.
    Node& GetObject(Node* obj, const Template& prefab, const Placement& placement, bool addToSpawns = true,
                    bool createPool = false);

    /// Parks a live node; any other node is destroyed.
    void Recycle(Ref<Node> obj);
    void RecycleAll(const Template& prefab);
    void RecycleAll();

    void DestroyPooled(const Template& prefab);
    void DestroyAll();

    bool IsRegistered(const Template& prefab) const;
    /// Whether the node is live or `IPoolable`.
    bool IsRegistered(Ref<Node> obj) const;
    bool HasPooled(const Template& prefab) const { return pooledObjects.contains(prefab); }
    bool HasSpawned(Ref<Node> obj) const;

private:
    struct Spawned {
        Ref<Node> node;
        Template prefab;
    };

    Node& Make(const Template& prefab, Node* parent, const Builder& adjust);
    void Place(Node& node, const Template& prefab, const Placement& placement) const;
    Node& Release(Node& node, const Template& prefab, bool addToSpawns, bool createPool);

    std::map<Template, std::deque<Ref<Node>>> pooledObjects;
    std::vector<Spawned> spawnedObjects;
    /// The transform that each template builds its node with.
    std::map<Template, Placement> builtPlacements;
};

/// The pool's operations for callers; each makes the manager when needed.
namespace PoolExtensions {

inline void RegisterPool(const Template& prefab, int initialPoolSize = 0) {
    PoolManager::Instance()->RegisterPool(prefab, initialPoolSize);
}
inline void UnRegisterPool(const Template& prefab) {
    PoolManager::Instance()->UnRegisterPool(prefab);
}
inline Node* Spawn(const Template& prefab, const Placement& placement = {}, bool registerPoolIfNeed = true) {
    return PoolManager::Instance()->Spawn(prefab, placement, registerPoolIfNeed);
}
template <std::derived_from<Component> T>
T* Spawn(const Template& prefab, const Placement& placement = {}, bool registerPoolIfNeed = true) {
    return PoolManager::Instance()->Spawn<T>(prefab, placement, registerPoolIfNeed);
}
inline void Recycle(Ref<Node> obj) {
    PoolManager::Instance()->Recycle(obj);
}
inline void Recycle(const Component& component) {
    Recycle(component.Owner());
}
inline void RecycleAll(const Template& prefab) {
    PoolManager::Instance()->RecycleAll(prefab);
}
inline bool IsRegistered(const Template& prefab) {
    return PoolManager::Instance()->IsRegistered(prefab);
}
inline bool HasPooled(const Template& prefab) {
    return PoolManager::Instance()->HasPooled(prefab);
}
inline bool HasSpawned(Ref<Node> obj) {
    return PoolManager::Instance()->HasSpawned(obj);
}

} // namespace PoolExtensions
} // namespace Zor
