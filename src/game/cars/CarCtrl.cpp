/*
 * Takes one car from its place in the car park to its departure. A tap or a booster launch goes
 * through SetOff, which arms the flags; then Drive pushes the car until a contact sends it back
 * through MoveToInit or TurnOntoRoad puts it on a road. After SetPhysicCollision contacts no
 * longer bounce it, and a waiting tunnel signal goes out. In the slot AddClient counts the
 * passengers, and the last one starts the wait that ends in MoveOut. The level's touch index
 * counts the car from SetOff until a bounce, a reset or MoveOut.
 */
#include "game/cars/CarCtrl.h"

#include "core/Yielder.h"
#include "engine/time/Time.h"
#include "game/boosters/BoosterInfor.h"
#include "game/boosters/PlaneCtrl.h"
#include "game/cars/CarManager.h"
#include "game/data/GameData.h"
#include "game/data/Geometry.h"
#include "game/keys/KeyCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/level/LevelCtrl.h"
#include "game/parking/SlotParkingManager.h"
#include "game/passengers/ClientCtrl.h"
#include "game/tunnels/ObstacleManager.h"
#include "player/UserData.h"
#include "widgets/SFX.h"

namespace Tovrin::Parkora {
namespace {

// The velocity is a speed times the physics step: 25 and 50 units a second.
constexpr float kTapSpeed = 5000;
constexpr float kBoosterSpeed = 10000;

constexpr float kTunnelSignalDelay = 0.25f;
constexpr float kTunnelSignalDelayAfterPlane = 0.1f;
constexpr float kHitReturnDelay = 0.1f;
constexpr float kHitForce = 0.01f;
constexpr float kSlideBackTime = 0.5f;
constexpr float kDepartureTime = 1.3f;
constexpr float kDepartureYaw = -90;
/// Backing out, a car has cleared its neighbours this far before the first point of its way.
constexpr float kClearOfNeighbours = 1.2f;
constexpr float kBlinkInterval = 0.25f;
constexpr int kBlinks = 3;

} // namespace

void CarCtrl::Build(Node& node) {
    auto& car = node.Add<CarCtrl>();
    car.rb = node.Add<RigidBody>();
    car.carCollider = node.Add<BoxCollider>();
    car.body = CarBody::AddTo(node);
}

void CarCtrl::OnInit(int id, int level, bool hasKey) {
    carID = id;
    hasCollectKey = hasKey;
    carModel = GameData::Instance()->LevelData.GetLevel(level).carModels.at(id);
    groupCarColor = carModel.groupCar;
    scale = Vector3(Geometry::CarScale(level));
    startPos = carModel.position;
    facing = carModel.Facing();

    Owner().SetPosition(startPos);
    Owner().SetRotation(facing);
    Owner().SetLocalScale(scale);
    LoadColor();
    LoadMesh(colorType);
    // The body follows softly, so without this jump it would glide in from wherever it was before
    // the placement.
    body->Settle();

    // Needs the mesh that LoadMesh has just set. Extents are half sizes, hence the doubling; the
    // shrink comes off the whole size, not off each side.
    const Bounds& bounds = body->CarParkRenderer().GetMesh()->LocalBounds();
    carCollider->SetBox(bounds.center + Geometry::kCarBoxShift,
                        2.f * bounds.extents - Geometry::kCarBoxShrink);
}

// The car drives along its back axis, so the nose lies behind the centre in terms of Forward: a
// box 4 deep has it 2 away.
Vector3 CarCtrl::PositionFoward() const {
    return carCollider->WorldCenter() - Owner().Forward() * (carCollider->WorldSize().z / 2);
}

// Groups count from 1 and the level's colours from 0, so group 1 asks for colour 0.
void CarCtrl::LoadColor() {
    colorType = LevelCtrl::Instance()->GetColorTypeRandomInLevel(groupCarColor - 1);
}

// Repaints at 0, 0.25 and 0.5 s and restores the car's own colour at 0.75 s. Only the mesh is
// repainted in between; colorType stays as it was, which is what makes the restoring possible.
void CarCtrl::ChangeColorCarBlink() {
    for (int blink = 0; blink < kBlinks; ++blink)
        Tweens::DelayedCall(*this, kBlinkInterval * float(blink), [this] {
            LoadMesh(ColorType(Random::Range(0, kColorCount)));
        }).SetRealTime();
    Tweens::DelayedCall(*this, kBlinkInterval * kBlinks, [this] {
        LoadMesh(colorType);
        LevelCtrl::Instance()->StopUsesingBooster(1);
    }).SetRealTime();
}

void CarCtrl::OnTap() {
    if (CarManager::Instance()->IsTouchForBooster())
        InputUseBooster();
    else
        InputMove();
}

// Shared by taps and booster launches. Pause is not tested here but in InputMove alone.
bool CarCtrl::PassesTapGates() {
    const Ref<LevelCtrl> level = LevelCtrl::Instance();
    return level->IsPlayLevel() && GameCtrl::Instance()->State() != GameState::EndGame && level->CanInput() &&
           level->CanTouch() && level->IsTouchInTutorialLevel(carID);
}

void CarCtrl::InputMove() {
    if (!touchEnable || GameCtrl::Instance()->State() == GameState::Pause || !PassesTapGates()) return;
    StopHighLight();
    // A struck car sliding home, or one in RollOut, can be moving while touchEnable is still true,
    // so the state has to be tested as well.
    if (IsMoving() || LevelCtrl::Instance()->UsesingBooster()) return;

    SetOff(kTapSpeed);
    SignalTunnelAfter(kTunnelSignalDelay);
    CarManager::Instance()->GetCurrentCar(this);
    MoveForDirection();
    SFX::Instance()->PlaySound(SoundEvent::CarDrive);
    SFX::Instance()->VibrateSelection();
}

// Returns whether the car set off. A parked car stands still but stays committed until it departs,
// so IsMoving alone would let it be launched again.
bool CarCtrl::InputUseBooster() {
    if (!PassesTapGates() || IsMoving() || committed) return false;

    SetOff(kBoosterSpeed);
    // Counts as having left from the start, so it cannot bounce, and its tunnel signal waits for
    // nothing but the delay. ResetDataFailedUseBooster takes this and the trigger back.
    SetPhysicCollision();
    carCollider->SetTrigger(true);

    CarManager::Instance()->SetIsTouchForBooster(false);
    // The booster that the popup holds decides, rather than the manager's switch: Auto_Assign
    // launches its cars through this same handler.
    const BoosterPopup* popup = BoosterPopup::Find();
    if (popup && popup->CurrentBooster().boosterType == BoosterType::Priority_Slot) {
        const auto board = [this](PlaneCtrl& plane) {
            if (const BoosterPopup* hud = BoosterPopup::Find()) {
                hud->CurrentBooster().UseBoosterInput(this, plane);
                // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): misled by the handle's test for null.
                SignalTunnelAfter(kTunnelSignalDelayAfterPlane);
            }
        };
        // A car meant for the plane is not driven from here, and its signal delay starts only when
        // the callback runs.
        ObstacleManager::Instance()->SpawnPlane(this, WhileAlive(board));
    } else {
        MoveForDirection();
        SignalTunnelAfter(kTunnelSignalDelay);
    }
    SFX::Instance()->PlaySound(SoundEvent::CarDrive);
    return true;
}

void CarCtrl::SetOff(float speed) {
    // A car that was hit a moment ago must not be pulled back after all.
    CancelCalls("MoveToInit");
    // Clears what is left of a push from RotateTrigger.
    rb->SetVelocity({});

    this->speed = speed;
    hasPhysic = isClickCar = true;
    touchEnable = tunnelSignalDue = false;
    SetCommitted(true);
}

// Repeated calls with the same value change nothing, so a car adds at most one to the level's
// index and takes off no more than it added.
void CarCtrl::SetCommitted(bool value) {
    if (std::exchange(committed, value) == value) return;
    const Ref<LevelCtrl> level = LevelCtrl::Instance();
    level->SetCurrentIndexTouch(level->CurrentIndexTouch() + (value ? 1 : -1));
}

// The signal goes out once its delay is over and the car has really left, whichever comes last.
void CarCtrl::SignalTunnelAfter(float delay) {
    // With a delay of 0.25 s, a car that leaves after 0.1 s signals at 0.25 s; one that leaves
    // after 0.4 s only sets the flag here, and SetPhysicCollision signals at 0.4 s.
    CallLater("TunnelActive", delay, [this] {
        tunnelSignalDue = !HasLeft();
        if (HasLeft()) TunnelActive();
    });
}

void CarCtrl::SetPhysicCollision() {
    hasPhysicColision = false;
    // TurnOntoRoad and SetTargetSlotParking both come through here; clearing the flag while
    // reading it keeps the signal from going out twice.
    if (std::exchange(tunnelSignalDue, false)) TunnelActive();
}

void CarCtrl::TunnelActive() {
    Dispatch(GameEvents::OnUseTunnelEvent{IsHideInTunnel(), LinkTunnelID(), SortInTunnel(), this});
}

void CarCtrl::MoveForDirection() {
    carAction = CarStateAction::Move;
    // TurnOntoRoad gets here while the car may still be driving; two routines would both set the
    // velocity.
    StopRoutine(driving);
    driving = StartRoutine(Drive());
}

Routine CarCtrl::Drive() {
    body->SmokeVFX(true);
    while (IsMoving() && !isMovingSlotParking) {
        // Set anew each frame from the present heading, so a turn takes effect at once.
        rb->SetVelocity(-Owner().Forward() * (speed * Time::kFixedStep));
        co_await Wait::NextFrame();
    }
}

void CarCtrl::StopMove() {
    carAction = CarStateAction::Stop;
    isMovingSlotParking = isClickCar = isMoveTransform = false;
    rb->SetVelocity({});
    StopRoutine(driving);
}

bool CarCtrl::QualifiedMove(float distance) const {
    const Bounds bounds = body->CarParkRenderer().WorldBounds();
    // The swept box is narrower than the car, so that neighbours alongside do not block it. It
    // starts inside the car's own collider, which is why a hit on itself counts as free.
    const auto hit = Physics::BoxCast(bounds.center, bounds.extents * 0.5f, Owner().Rotation(),
                                      -Owner().Forward(), distance);
    const CarCtrl* other = hit ? hit->collider->Owner().Get<CarCtrl>() : nullptr;
    return !other || other == this;
}

// Only a launched car that can still bounce reacts. A resting car has no live physics of its own,
// so the one that hit it passes the push on.
void CarCtrl::OnCollisionEnter(BoxCollider& touched) {
    CarCtrl* other = touched.Owner().Get<CarCtrl>();
    if (!other || !HasPhysic() || !hasPhysicColision) return;

    SetCommitted(false);
    SFX::Instance()->PlaySound(SoundEvent::CarImpact);
    MoveToInit();
    if (!other->isClickCar) other->RotateTrigger(other->Owner().Position());
}

void CarCtrl::RotateTrigger(Vector3 target) {
    rb->AddForce((target - Normalized(Owner().Position())) * kHitForce);
    // The call has a name so that SetOff can cancel it if the player taps the car within this 0.1
    // s.
    CallLater("MoveToInit", kHitReturnDelay, [this] { MoveToInit(); });
}

void CarCtrl::MoveToInit() {
    carAction = CarStateAction::Move;
    isMoveTransform = true;
    // The state stays Move during the slide, so Drive would go on pushing against the tween.
    StopRoutine(driving);
    slideBack.Kill();
    slideBack = Tweens::Move(Owner(), startPos, kSlideBackTime).OnComplete([this] {
        touchEnable = true;
        // StopMove clears isMoveTransform, so this flag must be down too, or edges would act on
        // the resting car.
        hasPhysic = false;
        StopMove();
        body->SmokeVFX(false, 0.05f);
    });
}

void CarCtrl::RollOut(Vector3 from, float duration) {
    Owner().SetPosition(from);
    Owner().SetLocalScale(0);
    Owner().SetActive(true);
    Tweens::Scale(Owner(), scale, duration).SetEase(Ease::OutBack);

    carAction = CarStateAction::Move;
    // Kept in slideBack so that MoveToInit can end it if the car is struck on its way.
    slideBack = Tweens::Move(Owner(), startPos, duration).OnComplete([this] { StopMove(); });
}

void CarCtrl::TurnOntoRoad(float yaw, bool isSideRoad) {
    SetPhysicCollision();
    onSideRoad = isSideRoad;
    SetRotation(yaw);
    MoveForDirection();
}

void CarCtrl::SetTargetSlotParking() {
    SetPhysicCollision();
    hasPhysic = false;
    // Ends Drive while the state stays Move, so the car still counts as moving until MoveToSlot.
    isMovingSlotParking = true;
    rb->SetVelocity({});
    carCollider->SetEnabled(false);
    Owner().SetLocalScale(1);
}

void CarCtrl::MoveToSlot() {
    StopMove();
    if (key) key->ResetParent();
}

void CarCtrl::AddClient(ClientCtrl& clientCtrl, Ref<SlotParking> slot) {
    clientCtrl.Owner().SetParent(&body->Cabin());
    body->Punch();
    ++seated;
    if (!IsFullClient()) return;

    SlotParkingManager::Instance()->DecreaseUseSlotParking(this);
    // IsFullClient has already added this car's share: a lone car waits 0.2 s, and one that fills
    // right after it 0.4 s.
    StartRoutine(IEOnFullClient(slot, CarManager::Instance()->TimeDelayMoveOut()));
}

// Not a plain query: each call on a full car lengthens the delay, so ask once per fill.
bool CarCtrl::IsFullClient() {
    if (seated != CountService()) return false;
    CarManager::Instance()->StartTimeDelayMoveOut();
    return true;
}

Routine CarCtrl::IEOnFullClient(Ref<SlotParking> slot, float delayTime) {
    co_await Yielder::Wait(delayTime);
    MoveOut();
    // The priority slot may be gone by now, which is why the car has its own copy of the way out.
    if (slot) slot->RemoveCar();
}

void CarCtrl::MoveOut() {
    departed = true;
    if (key) key->Impact();
    SFX::Instance()->PlaySound(SoundEvent::CarDrive);
    // Set before the turn below, so that the body does not swing into its neighbours. With the
    // first point at z = -10 it keeps its heading until -8.8.
    if (!departurePath.empty()) body->HoldHeadingUntilBelow(departurePath.front().z + kClearOfNeighbours);
    SetRotation(kDepartureYaw);
    SetCommitted(false);
    SFX::Instance()->VibrateSelection();
    body->SmokeVFX(true);
    Tweens::Path(Owner(), departurePath, kDepartureTime).OnComplete([this] { Owner().SetActive(false); });
    // Sent as the car starts to leave, with departed already set and the car no longer committed,
    // not when its path ends.
    Dispatch(GameEvents::OnCheckWinEvent{});
}

void CarCtrl::ResetDataFailedUseBooster() {
    // A tween still running would drag the car away from the place restored below, and a pending
    // signal would report a departure that was undone.
    Tweens::Kill(Owner());
    CancelCalls("TunnelActive");
    SetCommitted(false);
    StopMove();
    hasPhysic = usePriority = isMoveForBooster = false;
    hasPhysicColision = touchEnable = true;

    Owner().SetPosition(startPos);
    Owner().SetRotation(facing);
    Owner().SetLocalScale(scale);
    carCollider->SetTrigger(false);
    carCollider->SetEnabled(true);
    // Only a car that has crossed the entry was given its open body and swapped materials.
    if (body->IsParked()) ChangeMaterial();
    // Has to follow the test above, which reads the state that this clears.
    body->ShowParked(false);
    body->Settle();
    // The height of the bob is taken at the key's home, so it starts there, as at the set-up.
    if (key) key->ReturnHome();
    SetPositionKey(false);
}

void CarCtrl::SetCollectKey() {
    // CarManager calls this on each car it makes; those without a key stop here.
    if (!hasCollectKey) return;
    if (auto* keys = Scenes::Find<CollectKeyManager>()) {
        key = keys->SpawnCollectKey();
        SetPositionKey(false);
    }
    body->LoadShader("Simple Toon/SToon Outline");
}

void CarCtrl::SetPositionKey(bool isSmall) {
    // Without a key, or before the key feature is unlocked, nothing is moved.
    if (!key || UserData::CurrentLevel() < GameData::Instance()->UnlockFeatureKey) return;
    Node& point = body->KeyParent(isSmall);
    key->Owner().SetPosition(point.Position());
    key->Owner().SetParent(&point);
    if (isSmall)
        key->Owner().SetLocalEuler({-30, 0, 0});
    else
        body->ShowGlow();
}

void CarCtrl::KeyBoosterAnim(bool reset) {
    if (key) reset ? key->ResetKeyPosition() : key->AnimKey(KeyCtrl::kBobHeight, true);
}

} // namespace Tovrin::Parkora
