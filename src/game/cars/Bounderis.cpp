/*
 * Sets trigger volumes around the car park and acts on the cars that touch them. A contact goes
 * from OnTriggerEnter to OnInteract, which passes on only cars with physics, and from there to the
 * edge's own Trigger. The side and bottom edges turn a car onto the road, while the parking entry
 * announces it through events. The side edges are also moved once, after a delay, to suit where
 * the cars stand.
 */
#include "game/cars/Bounderis.h"

#include "game/GameEvents.h"
#include "game/cars/CarManager.h"
#include "game/data/Geometry.h"

#include <algorithm>

namespace Tovrin::Parkora {
namespace {

constexpr float kPlacementDelay = 2;
constexpr float kYawUp = 180;
constexpr float kYawRight = -90;
constexpr float kYawLeft = 90;

/// Adds an edge's node at `pivot`, with the trigger volume between two corners.
Node& AddVolume(Node& scene, const char* name, Vector3 pivot, Vector3 from, Vector3 to) {
    Node& node = scene.AddChild(name, pivot);
    // The centre is relative to the node, so the pivot is taken off the midpoint. The entry runs
    // from y = -1 to 10, which gives a height of 11 and a centre at 4.5.
    node.Add<BoxCollider>(glm::abs(to - from), (from + to) / 2.f - pivot, true);
    return node;
}

} // namespace

void AInteractable::OnTriggerEnter(BoxCollider& other) {
    if (auto* interactable = other.Owner().Get<IInteractable>()) OnInteract(*interactable);
}

void ABounderis::OnInteract(IInteractable& other) {
    if (auto* car = dynamic_cast<CarCtrl*>(&other); car && car->HasPhysic()) Trigger(*car);
}

void BounderisAngle::Start() {
    CallLater("LoadPosition", kPlacementDelay, [this] { LoadPosition(); });
}

void BounderisAngle::LoadPosition() {
    // Starting from 0 also covers a level without cars.
    float leftmost = 0;
    float rightmost = 0;
    for (const Ref<CarCtrl>& car : CarManager::Instance()->CarCtrls()) {
        leftmost = std::min(leftmost, car->Owner().Position().x);
        rightmost = std::max(rightmost, car->Owner().Position().x);
    }

    Vector3 position = Owner().Position();
    // Built with an offset of 9, the right edge comes to x = 9, since `rightmost` is never below
    // 0. The left edge has no offset and follows the cars between -9 and -10.7: a car at -4 leaves
    // it at -9, one at -9.5 draws it to -9.5.
    if (angle == Angle::Right) position.x = std::clamp(rightmost + offset, 8.f, 9.f) + offset2;
    if (angle == Angle::Left)
        position.x = std::clamp(std::min(leftmost - offset, -9.f) - offset2, -10.7f, 10.f);
    Owner().SetPosition(position);
}

void BounderisAngle::Trigger(CarCtrl& car) {
    // A car under the plane is carried over the edges and must not be steered by them.
    if (car.UsePriority()) return;
    if (angle != Angle::Bottom) return car.TurnOntoRoad(kYawUp, true);
    // Near a corner, the tail of a car that has just turned up the side swings into this edge.
    if (!car.IsOnSideRoad()) car.TurnOntoRoad(car.Owner().Position().x < 0 ? kYawLeft : kYawRight, false);
}

void BounderisParking::Trigger(CarCtrl& car) {
    Dispatch(GameEvents::OnTakePlaceEvent{car, car.UsePriority()});
    // Sent for every car, with false for one that has no key to collect.
    Dispatch(GameEvents::OnCollectKey{car.IsCollectKey()});
}

void AddBounderis(Node& scene) {
    using namespace Geometry;
    constexpr float kPivot = 9;
    constexpr float kFar = 20;
    constexpr float kLow = 2.5f;
    // Tall enough to catch a car that hangs under the plane.
    constexpr float kTall = 10;

    // The volume hangs on the pivot, so moving the node from -9 to -9.5 shifts the whole edge
    // outwards by half a unit.
    AddVolume(scene, "EdgeLeft", {-kPivot, 0, 0}, {-kFar, -1, -kFar}, {-kSideEdge, kLow, kParkingEntry})
        .Add<BounderisAngle>(Angle::Left);
    AddVolume(scene, "EdgeRight", {kPivot, 0, 0}, {kSideEdge, -1, -kFar}, {kFar, kLow, kParkingEntry})
        .Add<BounderisAngle>(Angle::Right, kPivot);
    AddVolume(scene, "EdgeBottom", {0, 0, kBottomEdge}, {-kFar, -1, -kFar}, {kFar, kLow, kBottomEdge})
        .Add<BounderisAngle>(Angle::Bottom);
    AddVolume(scene, "ParkingEntry", {0, 0, kParkingEntry}, {-kFar, -1, kParkingEntry}, {kFar, kTall, kFar})
        .Add<BounderisParking>();
}

} // namespace Tovrin::Parkora
