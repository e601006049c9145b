#pragma once

#include "core/Singleton.h"
#include "game/Parkora.h"

namespace Tovrin::Parkora {

/// Makes the level's tunnels, and the plane of the Priority_Slot booster.
class ObstacleManager : public SingletonBehaviour<ObstacleManager> {
public:
    ObstacleManager() = default;
    ObstacleManager(Template tunnelCtrlPrefab, Template planeCtrlPrefab, Vector3 planeStart)
        : tunnelCtrlPrefab(std::move(tunnelCtrlPrefab)), planeCtrlPrefab(std::move(planeCtrlPrefab)),
          planeStart(planeStart) {}

    /// Makes the tunnels; the cars must exist.
    void OnInit();
    /// Makes one tunnel for each of the level's records, in the order of their ids.
    void SpawnTunnel();
    /// Sends a plane for `car`. `usePriority` runs once it has set the car down.
    PlaneCtrl& SpawnPlane(Ref<CarCtrl> car, std::function<void(PlaneCtrl&)> usePriority);

private:
    Template tunnelCtrlPrefab;
    Template planeCtrlPrefab;
    Vector3 planeStart;
    int countObtacleInLevel = 0;
};

} // namespace Tovrin::Parkora
