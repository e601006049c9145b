#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Parkora.h"
#include "widgets/Button3D.h"

namespace Tovrin::Parkora {

/// One bay of the parking row. Holds at most one car, and only while unlocked.
class SlotParking : public Component {
public:
    static constexpr int kPriorityId = -1;
    /// The yaw of a bay, and of the car that stands in it.
    static constexpr float kYaw = 160;

    static void Build(Node& node);

    /// The first four ids, and the priority slot, start unlocked. Place the slot right after this.
    void OnInit(int id, bool isUseBooster = false);
    int GetIdSlotParking() const { return id; }
    void SetPosition(Vector3 pos) { Owner().SetPosition(pos); }

    bool IsUnlock() const { return isUnlock; }
    /// Shows the lock and its video mark, and lets a tap ask for the video, while the slot is locked.
    void CheckLock();
    /// Asks for the video that unlocks the slot for the rest of the level.
    void OnClick_Unlock();
    void DoUnlock();

    /// Takes `car` if the bay is free and unlocked; otherwise nothing changes.
    void SetCarCtrl(Ref<CarCtrl> car);
    void RemoveCar() { carCtrl = nullptr; }
    Ref<CarCtrl> GetCarCtrl() const { return carCtrl; }
    bool HasCar() const { return bool(carCtrl); }

    /// Drives `car` along a curve into the bay, where its arrival starts the boarding.
    void PositionStartTargetSlot(Ref<CarCtrl> car);

    /// Take the world positions of the entry points and of the way out, which the set-up does
    /// 0.3 s after it, once the slot has been placed.
    void LoadTargetPos();
    void LoadTargetMoveOut();
    /// The approach point, in front of the bay.
    Vector3 GetTarget() const;
    /// Where passengers step up to the car.
    Vector3 PathClientJoinCar() const;
    /// The way of a full car: back onto the road, and along it out of sight.
    std::vector<Vector3> PosTargetsMoveOut() const;

private:
    /// The approach point and the parking point.
    std::vector<Vector3> TargetPoints() const;
    std::vector<Vector3> MoveOutPoints() const;
    std::vector<Vector3> PosTargets() const;

    int id = 0;
    bool isUnlock = false;
    Ref<CarCtrl> carCtrl;
    Ref<Node> adIcon;
    Ref<Button3D> lockButton;
    Ref<Node> fxSlotUseBooster;
    Ref<MeshRenderer> skinSlot;
    std::vector<Vector3> posTargets;
    std::vector<Vector3> posTargetsMoveOut;
};

} // namespace Tovrin::Parkora
