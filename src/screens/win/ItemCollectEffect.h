#pragma once

#include "core/Singleton.h"

namespace Velmora {

using namespace Engine;

/// Flies copies of an icon from a point to a counter, in game time. Points are in the world.
class ItemCollectEffect : public Zor::SingletonBehaviour<ItemCollectEffect> {
public:
    /// The default destination, and the default icon, which is kept hidden.
    Ref<Node> target;
    Ref<Node> itemPrefab;

    Vector3 DefaultTargetPos() const;

    /// `onStartCollect` runs when the first copy lands and `onFinishCallback` when the last does.
    /// There are 1 to 50 copies; a zero `targetScale` keeps the icon's own.
    static void Collect(Ref<Node> item, Vector3 fromPos, Ref<Node> targetPos, Action onStartCollect,
                        Action onFinishCallback, int emission = 10, Vector3 targetScale = {});
    static void Collect(Vector3 fromPos, Ref<Node> targetPos, Action onStartCollect, Action onFinishCallback,
                        int emission = 10, Vector3 targetScale = {});

private:
    struct Flight;

    void OnAwake() override;
    Routine IECollect(Ref<Node> item, Vector3 fromPos, std::shared_ptr<Flight> flight);
    static void Launch(const Node& item, Vector3 fromPos, const std::shared_ptr<Flight>& flight);
};

} // namespace Velmora
