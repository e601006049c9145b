#pragma once

#include "core/Singleton.h"
#include "engine/render/ParticleSystem.h"
#include "game/Parkora.h"

namespace Tovrin::Parkora {

struct VFXType {
    static constexpr int Spark = 0;
};

/// The particle effects that belong to no one object, by `VFXType`.
class VFXManager : public SingletonBehaviourResources<VFXManager> {
public:
    static void Build(Node& node);

    /// An effect that shows already plays again; an unknown id does nothing.
    void ActiveVFX(int fxID, bool isActive);

private:
    std::vector<Ref<ParticleSystem>> sparkFx;
};

} // namespace Tovrin::Parkora
