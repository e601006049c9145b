/*
 * Sets up one parking bay, handles its lock, and steers a car in and out of it. OnInit decides
 * whether the bay is open and schedules the capture of its path points. PositionStartTargetSlot
 * then drives a car along a curve, and Arrive finishes the job by straightening it, starting the
 * boarding and listing it with the manager. SetCarCtrl marks the bay as taken and gives the car
 * its way out.
 */
#include "game/parking/SlotParking.h"

#include "ads/AdsManager.h"
#include "art/Effects.h"
#include "art/Props.h"
#include "art/Skin.h"
#include "game/GameEvents.h"
#include "game/cars/CarCtrl.h"
#include "game/parking/SlotParkingManager.h"

#include <algorithm>

namespace Tovrin::Parkora {
namespace {

constexpr int kSlotsOpenAtStart = 4;
constexpr Color kPriorityTint{1, 0.9215686f, 0.0156863f, 1};

// Distances along the bay's own axis, which points out towards the road.
constexpr float kApproach = 3.2f;
constexpr float kBackOut = 4.1f;
// Negative, so it lies on the side of the bay away from the road.
constexpr float kStepIn = -2.7f;
// Used by MoveOutPoints as a world x, not as a distance along the bay's axis.
constexpr float kOutOfSight = 13;

/// A car that is nearer than this to the approach point drives straight in.
constexpr float kNear = 1.5f;
constexpr float kEntrySpeed = 7;
constexpr float kShortestEntry = 0.27f;
constexpr float kLongestEntry = 0.6f;
constexpr float kBoardingTimeOnArrival = 0.6f;
/// The slot is placed right after its set-up, and its points are taken once it stands there.
constexpr float kCaptureDelay = 0.3f;

void Arrive(CarCtrl& car, float slotZ, bool wasNear) {
    // The car is straightened first, since the first passenger aims at its seat at once.
    Node& node = car.Owner();
    if (!wasNear) node.SetPosition({node.Position().x, 0, slotZ});
    // -200 degrees is the same heading as kYaw, since -200 + 360 = 160. A car that came along the
    // curve keeps the yaw it has reached.
    car.SetRotation(wasNear ? -200 : node.LocalEuler().y);

    // A car moved by a booster takes its place without this event.
    if (!car.IsMoveForBooster()) Dispatch(GameEvents::OnEnterCarEvent{car, kBoardingTimeOnArrival});
    car.MoveToSlot();
    car.SmokeVFX(false);
    // A car that drives in joins the manager's list here, so the search by colour does not find it
    // while it is still on its way.
    SlotParkingManager::Instance()->AddCarInSlotParking(car);
}

} // namespace

void SlotParking::Build(Node& node) {
    auto& slot = node.Add<SlotParking>();
    node.SetLocalEuler({0, kYaw, 0});
    slot.skinSlot = Art::AddModel(node, "Mark", Art::SlotMesh(Art::SlotLook::Open), Shader::Decal);
    slot.fxSlotUseBooster =
        node.AddChild("Sparks", kUp * 0.3f).Add<ParticleSystem>(Art::SparkEffect()).Owner();
    slot.fxSlotUseBooster->SetActive(false);

    Node& lock = node.AddChild("lockButton");
    lock.Add<BoxCollider>(Vector3(2, 0.1f, Art::kSlotSize.y));
    slot.lockButton = lock.Add<Button3D>();

    slot.adIcon = Ui::AddWorldCanvas(node, "AdIcon", kUp * 0.1f).Owner();
    Art::Skin::AddIcon(*slot.adIcon, "video", Ui::At({}, {120, 120}));
}

void SlotParking::OnInit(int id, bool isUseBooster) {
    this->id = id;
    // Ids 0 to 3 start open, and so does the priority slot, whose id of -1 passes the same test.
    isUnlock = id < kSlotsOpenAtStart;
    CallLater("LoadTargetPos", kCaptureDelay, [this] { LoadTargetPos(); });
    CallLater("LoadTargetMoveOut", kCaptureDelay, [this] { LoadTargetMoveOut(); });
    CheckLock();
    fxSlotUseBooster->SetActive(isUseBooster);
    if (!isUseBooster) return;
    // Comes after CheckLock, which has just set the plain open mesh and would otherwise undo this
    // look.
    skinSlot->SetMesh(Art::SlotMesh(Art::SlotLook::Priority));
    skinSlot->FirstMaterial().color = kPriorityTint;
}

void SlotParking::CheckLock() {
    skinSlot->SetMesh(Art::SlotMesh(isUnlock ? Art::SlotLook::Open : Art::SlotLook::Locked));
    adIcon->SetActive(!isUnlock);
    lockButton->Owner().SetActive(!isUnlock);
    // CheckLock runs again on unlocking, so the old handler is dropped before one may be
    // connected.
    lockButton->onClick.Clear();
    if (!isUnlock) lockButton->onClick.Connect(*this, [this] { OnClick_Unlock(); });
}

void SlotParking::OnClick_Unlock() {
    AdsManager::Instance()->ShowRewardVideo("unlock_slotparking", WhileAlive([this] { DoUnlock(); }));
}

void SlotParking::DoUnlock() {
    // A second unlock stops here, so OnSlotUnlocked is sent once for a slot.
    if (std::exchange(isUnlock, true)) return;
    CheckLock();
    Dispatch(GameEvents::OnSlotUnlocked{this});
}

void SlotParking::SetCarCtrl(Ref<CarCtrl> car) {
    if (carCtrl || !isUnlock) return;
    carCtrl = car;
    // The path is handed over as soon as the bay is assigned, while the car may still be driving
    // in.
    if (car) car->SetDeparturePath(PosTargetsMoveOut());
}

void SlotParking::LoadTargetPos() {
    posTargets = TargetPoints();
}

void SlotParking::LoadTargetMoveOut() {
    posTargetsMoveOut = MoveOutPoints();
}

std::vector<Vector3> SlotParking::TargetPoints() const {
    return {Owner().ToWorld(kForward * kApproach), Owner().Position()};
}

std::vector<Vector3> SlotParking::MoveOutPoints() const {
    const Vector3 onRoad = Owner().ToWorld(kForward * kBackOut);
    // The second point keeps the y and z of the first, so the car leaves along the world's x axis.
    return {onRoad, {kOutOfSight, onRoad.y, onRoad.z}};
}

std::vector<Vector3> SlotParking::PosTargets() const {
    // A car cannot be here before the points are taken, but should one be, it finds them all the same.
    return posTargets.empty() ? TargetPoints() : posTargets;
}

Vector3 SlotParking::GetTarget() const {
    return PosTargets()[0];
}

Vector3 SlotParking::PathClientJoinCar() const {
    return Owner().ToWorld(kForward * kStepIn);
}

std::vector<Vector3> SlotParking::PosTargetsMoveOut() const {
    return posTargetsMoveOut.empty() ? MoveOutPoints() : posTargetsMoveOut;
}

void SlotParking::PositionStartTargetSlot(Ref<CarCtrl> car) {
    if (!car) return;
    const Vector3 from = car->Owner().Position();
    const std::vector<Vector3> targets = PosTargets();
    const Vector3 approach = targets[0];
    const Vector3 bay = targets[1];
    const float distance = glm::distance(from, approach);
    const bool isNear = distance <= kNear;

    std::vector<Vector3> points;
    // The bend lies two thirds of the way in x but half way in z: from x 0, z 10 to x 6, z 4 it is
    // at x 4, z 7. A near car skips both points and takes the bay directly.
    if (!isNear)
        points = {{glm::mix(from.x, approach.x, 2.f / 3), from.y, (from.z + approach.z) / 2}, approach};
    // Keeps the car's own height instead of the bay's, so it does not sink or rise at the end.
    points.emplace_back(bay.x, from.y, bay.z);

    // The distance to the approach point sets the time: 2.1 units take 0.3 s, 10 units are cut
    // from about 1.43 s to 0.6 s, and a car already there still takes 0.27 s.
    const float duration = std::clamp(distance / kEntrySpeed, kShortestEntry, kLongestEntry);
    // The bay's z is copied into the completion callback, so Arrive does not need the slot itself.
    Tweens::Path(car->Owner(), points, duration,
                 {.type = PathType::CatmullRom, .lookAhead = 0.1f, .forward = -kForward})
        .SetEase(Ease::Linear)
        .OnComplete([car, z = Owner().Position().z, isNear] { Arrive(*car, z, isNear); });
}

} // namespace Tovrin::Parkora
