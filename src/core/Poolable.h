#pragma once

#include "core/Zor.h"
#include "engine/scene/Component.h"

namespace Zor {

/// Implemented by a component that wants to hear when its node leaves and re-enters the pool.
class IPoolable {
public:
    /// After the node has been placed and activated.
    virtual void OnSpawnCallback() = 0;
    /// Before the node is deactivated and put back.
    virtual void OnRecycleCallback() = 0;

protected:
    ~IPoolable() = default;
};

class Poolable : public Component, public IPoolable {
public:
    void OnSpawnCallback() override {}
    void OnRecycleCallback() override {}
};

} // namespace Zor
