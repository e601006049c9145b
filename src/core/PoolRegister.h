#pragma once

#include "core/Zor.h"
#include "engine/scene/Template.h"

namespace Zor {

/// Registers a list of pools as its scene starts.
class PoolRegister : public Component {
public:
    enum class StartupPoolMode { None, Awake, Start };

    struct ObjectPool {
        Template prefab;
        int size = 0;
    };

    PoolRegister(StartupPoolMode startupPoolMode, std::vector<ObjectPool> pools)
        : startupPoolMode(startupPoolMode), pools(std::move(pools)) {}

    void RegisterPools() const { RegisterPools(pools); }
    static void RegisterPools(const std::vector<ObjectPool>& pools);

    /// Afterwards destroys its node, or only disables itself.
    void UnRegisterPools(bool destroyOnFinished = true);

private:
    void Awake() override;
    void Start() override;

    StartupPoolMode startupPoolMode;
    std::vector<ObjectPool> pools;
};

} // namespace Zor
