/*
 * Makes a tunnel for each of the level's records and, on demand, a plane, which is put at its
 * starting point before it is given its car.
 */
#include "game/tunnels/ObstacleManager.h"

#include "game/boosters/PlaneCtrl.h"
#include "game/data/LevelData.h"
#include "game/level/LevelCtrl.h"
#include "game/tunnels/TunnelCtrl.h"

namespace Tovrin::Parkora {

void ObstacleManager::OnInit() {
    countObtacleInLevel = int(LevelCtrl::Instance()->Info().tunnelDatas.size());
    SpawnTunnel();
}

void ObstacleManager::SpawnTunnel() {
    // Ids count from 1, as TunnelCtrl::OnInit reads record `id - 1`.
    for (int id = 1; id <= countObtacleInLevel; ++id)
        tunnelCtrlPrefab.Instantiate(&Owner()).Get<TunnelCtrl>()->OnInit(false, id);
}

PlaneCtrl& ObstacleManager::SpawnPlane(Ref<CarCtrl> car, std::function<void(PlaneCtrl&)> usePriority) {
    PlaneCtrl& plane = *planeCtrlPrefab.Instantiate(&Owner()).Get<PlaneCtrl>();
    plane.Owner().SetPosition(planeStart);
    plane.OnInit(car, std::move(usePriority));
    return plane;
}

} // namespace Tovrin::Parkora
