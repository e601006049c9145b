/*
 * Flies one car from the car park into the priority slot. OnInit lays out the whole flight as a
 * single tween sequence whose callbacks pick the car up, tilt it and set it down, after which the
 * booster's callback takes over. Each callback checks that the car still exists and otherwise
 * turns to UseFailedPlane, which stops the sequence and puts car, slot and level back. The Pilot
 * component only dresses the flight: it reads the motion from the node's position and never steers
 * it.
 */
#include "game/boosters/PlaneCtrl.h"

#include "art/Props.h"
#include "engine/time/Time.h"
#include "game/cars/CarCtrl.h"
#include "game/cars/CarManager.h"
#include "game/level/LevelCtrl.h"
#include "game/parking/SlotParkingManager.h"
#include "game/passengers/ClientManager.h"

#include <algorithm>

namespace Tovrin::Parkora {
namespace {

// Measured from the car's own position, not from the ground.
constexpr float kCruiseHeight = 6;
/// How far below the plane a car hangs.
constexpr float kHang = 2;
constexpr float kApproachTime = 1;
constexpr float kLegTime = 0.5f;
constexpr Vector3 kCarriedEuler{30, SlotParking::kYaw, -10};
constexpr Vector3 kFlyOff{-5, 3, 3};

/// Points the model where the plane is going, banks it into turns, and keeps its shadow on the ground.
class Pilot : public Component {
public:
    Pilot(Node& model, Node& shadow) : model(model), shadow(shadow) {}

private:
    static constexpr float kTurnRate = 9;
    static constexpr float kMostBank = 35;

    // Without this the first Update would see a jump from the origin and turn the plane towards
    // it.
    void Start() override { last = Owner().Position(); }

    void Update() override {
        const Vector3 position = Owner().Position();
        const Vector3 moved = position - std::exchange(last, position);
        // Only movement across the ground sets the course, so the plane keeps its heading while it
        // rises or sinks. Flying towards -x gives 90 degrees, and towards +z gives 180.
        if (std::hypot(moved.x, moved.z) > 0.01f) course = glm::degrees(std::atan2(-moved.x, -moved.z));

        // An exponential share makes the turn equally quick at any frame rate: at 60 frames a
        // second it closes about 14% of the gap each frame.
        const float share = 1 - std::exp(-kTurnRate * Time::Delta());
        const float turn = DeltaAngle(yaw, course);
        yaw += turn * share;
        // The bank follows the turn that is still to be made, so it fades to level as the heading
        // catches up.
        bank = glm::mix(bank, std::clamp(turn, -kMostBank, kMostBank), share);
        // Turns the model and not the node, so a car hanging from the node does not bank along
        // with it.
        model->SetLocalEuler({0, yaw, bank});
        shadow->SetPosition({position.x, 0, position.z});
    }

    Ref<Node> model;
    Ref<Node> shadow;
    Vector3 last;
    float course = 90;
    float yaw = 90;
    float bank = 0;
};

} // namespace

void PlaneCtrl::Build(Node& node) {
    node.Add<PlaneCtrl>();
    Node& model = Art::AddPlane(node);
    // Low enough to seem to hold the car by its roof.
    model.SetLocalPosition(kUp * -0.7f);
    node.Add<Pilot>(model, Art::AddShadow(node, Art::ShadowMesh(Vector2(2.6f), 1.3f)).Owner());
}

void PlaneCtrl::OnInit(Ref<CarCtrl> car, std::function<void(PlaneCtrl&)> usePriority) {
    // Stored before the check, so that UseFailedPlane can find the car and restore it.
    carCtrl = car;
    this->usePriority = std::move(usePriority);
    const Ref<SlotParking> slot = SlotParkingManager::Instance()->GetFirstSlotParking();
    if (!car || !slot) return UseFailedPlane();

    // The car counts as parked from the moment that it crosses the entry, high in the air.
    ClientManager::Instance()->HoldBoarding();
    // The flag makes the edges of the car park leave this car alone and marks it in the event sent
    // at the entry.
    car->SetUsePriority(true);

    // All points are worked out now, so the car must stay where it is until it is picked up. From
    // a car at height 0 the plane arrives at 6, sinks by 4 to hang 2 above it, and climbs back to
    // 6.
    const Vector3 lift = car->Owner().Position() + kUp * kCruiseHeight;
    const Vector3 bay = slot->Owner().Position();
    const Vector3 setDown = bay + kUp * kHang;
    const auto leg = [this](Vector3 to) { return Tweens::Move(Owner(), to, kLegTime); };
    // The approach takes 1 second and each leg 0.5, so the pick-up comes at 1.5 seconds, the
    // set-down at 3 and the end at 4.
    flight = TweenSequence(*this)
                 .Append(Tweens::Move(Owner(), lift, kApproachTime))
                 .Append(leg(lift - kUp * (kCruiseHeight - kHang)))
                 .AppendCallback([this] { PickUp(); })
                 .Append(leg(lift))
                 .AppendCallback(
                     [this] { carCtrl ? carCtrl->Owner().SetLocalEuler(kCarriedEuler) : UseFailedPlane(); })
                 .Append(leg({bay.x, lift.y, bay.z}))
                 .Append(leg(setDown))
                 .AppendCallback([this] { SetDown(); })
                 .Append(leg(setDown + kUp * kFlyOff.y))
                 .Append(leg(setDown + kFlyOff))
                 .OnComplete([this] { DestroyPlane(); });
}

void PlaneCtrl::PickUp() {
    if (!carCtrl) return UseFailedPlane();
    // As a child of the plane the car follows the remaining legs without tweens of its own.
    carCtrl->Owner().SetParent(&Owner());
    carCtrl->KeyBoosterAnim(true);
}

void PlaneCtrl::SetDown() {
    if (!carCtrl) return UseFailedPlane(kLegTime);
    Node& car = carCtrl->Owner();
    // Back under the manager before the plane goes, or the car would be destroyed with it.
    car.SetParent(&CarManager::Instance()->Owner());
    Tweens::Scale(car, 1, 0.1f);
    Tweens::Rotate(car, {0, SlotParking::kYaw, 0}, 0.2f);
    carCtrl->KeyBoosterAnim(false);
    // Comes last, when the car is detached and on its way to its resting pose; the plane is passed
    // so that the booster can still fail it.
    usePriority(*this);
}

void PlaneCtrl::UseFailedPlane(float time) {
    // Killed first, so that no later callback of the flight acts on a car that is being put back.
    flight.Kill();
    const Ref<SlotParkingManager> slots = SlotParkingManager::Instance();
    const Ref<CarManager> cars = CarManager::Instance();
    if (!LevelCtrl::Initialized() || !slots || !cars) return;

    // Emptying the field means that a second call cannot put the same car back twice.
    if (const Ref<CarCtrl> car = std::exchange(carCtrl, nullptr)) {
        // Only a car that has crossed the entry was counted into a slot.
        if (const Ref<SlotParking> slot = slots->GetSlotParkingForCar(car)) {
            slot->RemoveCar();
            slots->DecreaseUseSlotParking(car);
            cars->ReturnCarToLevel(car);
            // Crossing the entry also announced the car's key, so that count is taken back as
            // well.
            if (car->IsCollectKey()) LevelCtrl::Instance()->UncountCollectKey();
        }
        // Needed for a car that is still hanging from the plane, which is destroyed after `time`
        // seconds.
        car->Owner().SetParent(&cars->Owner());
        car->ResetDataFailedUseBooster();
    }
    slots->DestroySlotParkingBooster();
    cars->SetIsTouchForBooster(false);
    LevelCtrl::Instance()->StopUsesingBooster(0.1f);
    CallLater("DestroyPlane", time, [this] { DestroyPlane(); });
}

} // namespace Tovrin::Parkora
