#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/Parkora.h"

namespace Tovrin::Parkora {

/// The plane of the Priority_Slot booster, which lifts one car over the others into its slot.
class PlaneCtrl : public Component {
public:
    static void Build(Node& node);

    /// Starts the flight. `usePriority` runs once the car has been set down.
    void OnInit(Ref<CarCtrl> car, std::function<void(PlaneCtrl&)> usePriority);

    /// Undoes the booster: the car is back as it was, and the plane is gone after `time` seconds.
    void UseFailedPlane(float time = 0.2f);
    void DestroyPlane() { Owner().Destroy(); }

private:
    void PickUp();
    void SetDown();

    Ref<CarCtrl> carCtrl;
    std::function<void(PlaneCtrl&)> usePriority;
    Tween flight;
};

} // namespace Tovrin::Parkora
