/*
 * Places a tunnel, queues the hidden cars linked to it and lets them out one at a time. OnInit
 * fills the queue from cars that already exist, a matching use event releases the front one, and
 * the label on the roof shows how many remain. Disabling empties the queue, so OnInit must run
 * again before there is anything to release.
 */
#include "game/tunnels/TunnelCtrl.h"

#include "art/Props.h"
#include "art/Skin.h"
#include "game/cars/CarCtrl.h"
#include "game/cars/CarManager.h"
#include "game/data/Geometry.h"
#include "game/data/LevelData.h"
#include "game/level/LevelCtrl.h"

namespace Tovrin::Parkora {
namespace {

constexpr float kReleaseTime = 0.3f;

} // namespace

void TunnelCtrl::Build(Node& node) {
    Node& body = Art::AddModel(node, "Body", Art::TunnelMesh()).Owner();
    body.SetLocalScale(Geometry::kTunnelScale);
    Art::AddShadow(body, Art::ShadowMesh(Vector2(Art::kTunnelSize.x, Art::kTunnelSize.z) + 0.2f, 0.4f));

    // Scaled by hand, since the counter hangs on the node and not on the scaled body.
    const Vector3 roof = Vector3(0, Art::kTunnelSize.y, 0.16f) * Geometry::kTunnelScale;
    Node& counter = Ui::AddWorldCanvas(node, "Counter", roof).Owner();
    node.Add<TunnelCtrl>().textCount = Art::Skin::AddLabel(counter, "Count", Ui::At({}, {120, 100}), "", 68);
}

void TunnelCtrl::OnEnable() {
    AddListener<GameEvents::OnUseTunnelEvent>(*this, &TunnelCtrl::TunnelExecuteHandler);
}

void TunnelCtrl::OnInit(bool isTool, int id) {
    const std::vector<ObstacleData>& tunnels = LevelCtrl::Instance()->Info().tunnelDatas;
    const ObstacleData* tunnelData = &tunnels.at(id - 1);
    // A record may point to another one: if record 1 stores id 3 and there are 4, the third is
    // used. A stored id out of range leaves the tunnel with its own record.
    if (const int stored = tunnelData->obstacleID;
        stored != id && stored >= 1 && stored <= std::ssize(tunnels))
        tunnelData = &tunnels[stored - 1];
    tunnelID = tunnelData->obstacleID;
    // The tunnel must stand in its place before the loop, as TargetInit works out the cars'
    // resting point from it.
    Owner().SetPosition(tunnelData->position);
    Owner().SetRotation(tunnelData->rotate);

    for (const Ref<CarCtrl>& car : isTool ? CarManager::Cars() : CarManager::Instance()->CarCtrls()) {
        if (!car->IsHideInTunnel() || car->LinkTunnelID() != tunnelID || car->SortInTunnel() <= 1) continue;
        carInTunnel.push_back(car);
        car->SetStartPos(TargetInit());
        car->ActiveObject(false);
    }
    LoadText();
}

Vector3 TunnelCtrl::TargetInit() const {
    return Owner().ToWorld(Geometry::kTunnelMouth);
}

void TunnelCtrl::TunnelExecuteHandler(const GameEvents::OnUseTunnelEvent& e) {
    if (!e.isInTunnel || carInTunnel.empty() || e.tunnelUseID != tunnelID || !e.carCtrl->HasLeft()) return;

    const Ref<CarCtrl> next = carInTunnel.front();
    carInTunnel.pop_front();
    next->RollOut(Owner().Position(), kReleaseTime);
    LoadText();
}

void TunnelCtrl::LoadText() {
    textCount->SetText(std::to_string(carInTunnel.size()));
}

} // namespace Tovrin::Parkora
