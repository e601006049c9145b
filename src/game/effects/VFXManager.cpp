#include "game/effects/VFXManager.h"

#include "art/Effects.h"
#include "game/data/Geometry.h"

namespace Tovrin::Parkora {

void VFXManager::Build(Node& node) {
    Node& sparks = node.AddChild("Spark", kUp * 1.5f);
    // Hidden from the outset, so that an effect asked for in the manager's first frame is not lost.
    sparks.SetActive(false);
    node.Add<VFXManager>().sparkFx = {sparks.Add<ParticleSystem>(Art::SparkEffect(Geometry::kLotHalfWidth))};
}

void VFXManager::ActiveVFX(int fxID, bool isActive) {
    if (fxID < 0 || fxID >= std::ssize(sparkFx)) return;
    ParticleSystem& effect = *sparkFx[fxID];
    effect.Owner().ActiveSelf() ? effect.Play() : effect.Owner().SetActive(isActive);
}

} // namespace Tovrin::Parkora
