#pragma once

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/cars/CarBody.h"

namespace Tovrin::Parkora {

enum class CarStateAction { Stop, Move };

/// Something that an edge of the car park can act on, or that acts on what enters it.
class IInteractable {
public:
    virtual void OnInteract(IInteractable& other) = 0;

protected:
    ~IInteractable() = default;
};

/// One car, from the car park to its departure. It drives along its back axis.
///
/// A tapped car either runs into another and slides back, or reaches an edge, from where nothing
/// stops it until it has taken a slot. There it fills, and departs.
class CarCtrl : public Component, public IInteractable, public TapListener, public ContactListener {
public:
    static void Build(Node& node);

    /// Places and dresses the car from record `id` of `level`.
    void OnInit(int id, int level, bool hasKey = false);

    int GetIdCar() const { return carID; }
    const CarModel& Model() const { return carModel; }
    /// Setting these changes neither the seats nor the way the car faces.
    Parkora::CarType CarType() const { return carModel.carTypeService; }
    void SetCarType(Parkora::CarType type) { carModel.carTypeService = type; }
    Parkora::DirectionType DirectionType() const { return carModel.directionType; }
    void SetDirectionType(Parkora::DirectionType type) { carModel.directionType = type; }
    bool IsSlot6() const { return CarType() == Parkora::CarType::Slot6; }
    bool IsSlot10() const { return CarType() == Parkora::CarType::Slot10; }
    bool IsHideInTunnel() const { return carModel.isHideInTunnel; }
    int LinkTunnelID() const { return carModel.linkTunnelID; }
    int SortInTunnel() const { return carModel.sortInTunnel; }
    /// The local scale that the set-up gave it.
    Vector3 ScaleCar() const { return scale; }
    const BoxCollider& Collider() const { return *carCollider; }

    // Placement

    void ActiveObject(bool isActive) { Owner().SetActive(isActive); }
    void SetPosition(Vector3 pos) { Owner().SetPosition(pos); }
    /// The world position of the nose.
    Vector3 PositionFoward() const;
    /// The Euler angles that the set-up gave it.
    Vector3 Rotation() const { return ToEuler(facing); }
    float GetRotY() const { return Owner().WorldEuler().y; }
    /// Both turn the forward axis towards the world point `dir`.
    void RotateLockAt(Vector3 dir) { Owner().LookAt(dir); }
    void SetDirection(Vector3 dir) { RotateLockAt(dir); }

    // Looks

    int GroupCarColor() const { return groupCarColor; }
    void SetGroupCarColor(int group) { groupCarColor = group; }
    ColorType GetTypeColor() const { return colorType; }
    /// Takes the colour that the level drew for the car's group.
    void LoadColor();
    void LoadMesh(ColorType color) { body->LoadMesh(carModel, color); }
    /// Flickers through random colours, ends on its own, and then ends the booster.
    void ChangeColorCarBlink();
    void HighLight() { body->HighLight(); }
    void StopHighLight() { body->StopHighLight(); }
    /// Shows the open body in place of the closed one.
    void ChangeCarSkin() { body->ShowParked(true); }
    void ChangeMaterial() { body->ChangeMaterial(); }
    void SmokeVFX(bool isActive, float timeDeactive = 0.35f) { body->SmokeVFX(isActive, timeDeactive); }

    // The car park

    /// An ordinary tap, and one on behalf of a booster. A refused one gives no feedback.
    void InputMove();
    bool InputUseBooster();

    bool IsMoving() const { return carAction == CarStateAction::Move; }
    void SetStateAction(CarStateAction carState) { carAction = carState; }
    /// Whether the car has set off, and has neither bounced nor departed.
    bool IsCommitted() const { return committed; }
    /// Whether it has left the car park for good: nothing can send it back any more.
    bool HasLeft() const { return !hasPhysicColision; }
    /// Whether the edges act on it.
    bool HasPhysic() const { return hasPhysic && !isMoveTransform; }
    /// Whether no other car stands within `distance` ahead.
    bool QualifiedMove(float distance = 2) const;

    /// Where the car returns to after a bounce.
    Vector3 StartPos() const { return startPos; }
    void SetStartPos(Vector3 newStartPos) { startPos = newStartPos; }
    void UpdateStartPos() { startPos = Owner().Position(); }

    /// Appears at `from`, and grows and rolls to its `StartPos`. It takes no tap on the way.
    void RollOut(Vector3 from, float duration);

    /// From now on the car ignores other cars.
    void SetPhysicCollision();
    /// Gives the car the yaw of an edge road and drives on.
    void TurnOntoRoad(float yaw, bool isSideRoad);
    bool IsOnSideRoad() const { return onSideRoad; }
    /// Lets the car's tunnel release the next of its line.
    void TunnelActive();

    // The slot

    /// Stops being a car of the car park: no more driving or contacts.
    void SetTargetSlotParking();
    /// Ends the entry curve.
    void MoveToSlot();
    void SetRotation(float angle) { Owner().SetLocalEuler({0, angle, 0}); }
    void SetDeparturePath(std::vector<Vector3> path) { departurePath = std::move(path); }

    int CountService() const { return carModel.countService; }
    /// The seats claimed, by passengers who sit or are on their way.
    int CurrentCountService() const { return currentCountService; }
    int FreeSeats() const { return CountService() - currentCountService; }
    /// Whether a passenger has begun to board it.
    bool IsClientMove() const { return isClientMove; }
    void SetIsClientMove(bool value) { isClientMove = value; }
    /// True when every seat is claimed.
    bool IsSeatsEmpty() const { return FreeSeats() == 0; }
    void InCreaseCurrentService() { ++currentCountService; }
    /// The place of the seat claimed last.
    Vector3 GetEmptySeats() const { return body->SeatPoint(currentCountService - 1); }
    /// Seats a passenger. The last one makes the car depart, which frees `slot`.
    void AddClient(ClientCtrl& clientCtrl, Ref<SlotParking> slot);
    /// Whether every seat has its passenger; if so the next departure waits a little longer.
    bool IsFullClient();
    bool HasDeparted() const { return departed; }

    // Boosters

    /// Whether the plane carries the car.
    bool UsePriority() const { return usePriority; }
    void SetUsePriority(bool value) { usePriority = value; }
    /// Whether a booster boards the car, so that its arrival starts no boarding.
    bool IsMoveForBooster() const { return isMoveForBooster; }
    void SetIsMoveForBooster(bool value) { isMoveForBooster = value; }
    /// Puts a car that was picked for the plane back as it was, with its colour, key and place.
    void ResetDataFailedUseBooster();

    // The key

    bool IsCollectKey() const { return hasCollectKey; }
    /// Hands the key car its key and its outline.
    void SetCollectKey();
    /// Moves the key onto the open body if `isSmall`, else onto the closed one.
    void SetPositionKey(bool isSmall);
    void KeyBoosterAnim(bool reset);

    void OnInteract(IInteractable&) override {}

private:
    void OnTap() override;
    void OnCollisionEnter(BoxCollider& other) override;

    bool PassesTapGates();
    void SetOff(float speed);
    void SetCommitted(bool value);
    void SignalTunnelAfter(float delay);
    void MoveForDirection();
    Routine Drive();
    void StopMove();
    void RotateTrigger(Vector3 target);
    void MoveToInit();
    Routine IEOnFullClient(Ref<SlotParking> slot, float delayTime);
    void MoveOut();

    Ref<RigidBody> rb;
    Ref<BoxCollider> carCollider;
    Ref<CarBody> body;
    Ref<KeyCtrl> key;

    CarModel carModel;
    int carID = 0;
    int groupCarColor = 1;
    ColorType colorType = ColorType::Red;
    Vector3 startPos;
    Vector3 scale{1};
    Quaternion facing;
    float speed = 0;
    int currentCountService = 0;
    int seated = 0;
    std::vector<Vector3> departurePath;
    RoutineId driving{};
    Tween slideBack;

    CarStateAction carAction = CarStateAction::Stop;
    bool touchEnable = true; ///< False from a tap until the bounce has ended.
    bool isClickCar = false; ///< Tapped and not yet stopped.
    bool committed = false;
    bool hasPhysic = false;        ///< Live for edges and contacts.
    bool hasPhysicColision = true; ///< Bounces off other cars.
    bool isMoveTransform = false;  ///< Sliding back.
    bool onSideRoad = false;
    bool tunnelSignalDue = false; ///< The tunnel's signal waits only for the car to leave.
    bool isMovingSlotParking = false;
    bool departed = false;
    bool isClientMove = false;
    bool isMoveForBooster = false;
    bool usePriority = false;
    bool hasCollectKey = false;
};

} // namespace Tovrin::Parkora
