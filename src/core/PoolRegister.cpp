/*
 * Passes each template and size in a list on to the shared pools, during Awake, during Start or
 * only on request, as the mode says.
 */
#include "core/PoolRegister.h"

#include "core/PoolManager.h"

namespace Zor {

void PoolRegister::RegisterPools(const std::vector<ObjectPool>& pools) {
    for (const ObjectPool& pool : pools)
        PoolExtensions::RegisterPool(pool.prefab, pool.size);
}

void PoolRegister::UnRegisterPools(bool destroyOnFinished) {
    // The pools are shared, so pooled nodes that other code spawned from these templates go as
    // well.
    for (const ObjectPool& pool : pools)
        PoolExtensions::UnRegisterPool(pool.prefab);
    destroyOnFinished ? Owner().Destroy() : SetEnabled(false);
}

void PoolRegister::Awake() {
    if (startupPoolMode == StartupPoolMode::Awake) RegisterPools();
}

void PoolRegister::Start() {
    if (startupPoolMode == StartupPoolMode::Start) RegisterPools();
}

} // namespace Zor
