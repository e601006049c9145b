/*
 * Runs one passenger from its colouring to its seat. Walks in the queue go through Walk, which
 * falls back to idle on arrival; boarding goes from CanJoinCar through JoinCar to SittingOnCar and
 * takes over the same tween handle. The manager hears of the trip at both ends: the remaining
 * count drops as it starts, and the passenger leaves the list of boarders as it ends.
 */
#include "game/passengers/ClientCtrl.h"

#include "art/Passenger.h"
#include "game/cars/CarCtrl.h"
#include "game/data/LevelData.h"
#include "game/effects/Emoji.h"
#include "game/level/LevelCtrl.h"
#include "game/parking/SlotParkingManager.h"
#include "game/passengers/ClientManager.h"
#include "widgets/SFX.h"

#include <fmt/core.h>

namespace Tovrin::Parkora {
namespace {

// Size while standing; SittingOnCar shrinks the passenger to 1 as it takes its seat.
constexpr float kStandingScale = 1.2f;
constexpr float kWalkInTime = 0.75f;
constexpr float kSitTime = 0.15f;
constexpr float kWalkVolume = 0.5f;

} // namespace

void ClientCtrl::Build(Node& node) {
    auto& client = node.Add<ClientCtrl>();
    const Art::PassengerModel model = Art::AddPassenger(node);
    client.skinRenderer = model.skin;
    client.clientAnimator = model.animator;
}

void ClientCtrl::OnInit(Vector3 pos, bool isActive, int id, int indexPath, int color) {
    Owner().SetName(fmt::format("Passenger-{}-color={}", id, color));
    currentIndexInPath = indexPath;
    InitArtificial(color, isActive, pos);
}

void ClientCtrl::InitArtificial(int color, bool isActive, Vector3 pos) {
    LoadModel(color);
    SetPosition(pos);
    SetActiveClient(isActive);
}

void ClientCtrl::LoadModel(int color) {
    groupColor = color;
    colorType = LevelCtrl::Instance()->GetColorTypeFromCar(color);
    skinRenderer->FirstMaterial().mainTexture = ClientModel::GetColor(colorType);
    isBoosterSubCar = false;
    Owner().SetLocalScale(kStandingScale);
}

void ClientCtrl::DoPath(std::vector<Vector3> path) {
    Owner().SetActive(true);
    Walk(Tweens::Path(Owner(), std::move(path), kWalkInTime));
}

void ClientCtrl::MoveToNextSlot(Vector3 pos, float duration) {
    Walk(Tweens::Move(Owner(), pos, duration));
}

void ClientCtrl::Walk(Tween way) {
    walk.Kill();
    walk = way.OnComplete([this] { PlayAnimIdle(); });
    // A passenger still out of sight gets its tween but neither the run animation nor the sound.
    if (Owner().IsActive()) PlayAnimRun();
}

bool ClientCtrl::CanJoinCar(const GameEvents::OnEnterCarEvent& e) {
    // The car may be null, as when no parked car has the colour, so it is tested before its colour
    // and seats are read.
    if (joiningCar || !e.carCtrl || e.carCtrl->GetTypeColor() != colorType || e.carCtrl->IsSeatsEmpty())
        return false;
    // The seat is claimed before the walk begins, so that others who ask during the walk already
    // find it taken.
    e.carCtrl->InCreaseCurrentService();
    JoinCar(e.carCtrl, e.timeJoin);
    return true;
}

void ClientCtrl::JoinCar(Ref<CarCtrl> carCtrl, float timer) {
    const Ref<ClientManager> manager = ClientManager::Instance();
    joiningCar = true;
    carCtrl->SetIsClientMove(true);
    Owner().SetActive(true);
    PlayAnimRun(4);
    manager->SetCurrenCountClientRemaining(manager->CurrenCountClientRemaining() - 1);

    const Vector3 seat = carCtrl->GetEmptySeats() + kForward * 0.1f;
    const Ref<SlotParking> slot = SlotParkingManager::Instance()->GetSlotParkingForCar(carCtrl);
    const Vector3 stepIn = slot ? slot->PathClientJoinCar() : seat;

    std::vector<Vector3> points;
    // Only x and z come from the path; the passenger keeps its own height until it steps in.
    for (const Vector3& point : manager->GetPathJoinCar())
        points.emplace_back(point.x, Owner().Position().y, point.z);
    // With the seat at height 1, the way rises from 0.5 to 1.3 at 70% of the distance in x, then
    // ends at 1.3 right above the seat. SittingOnCar makes the final drop of 0.3.
    points.emplace_back(stepIn.x, seat.y - 0.5f, stepIn.z);
    points.emplace_back(glm::mix(stepIn.x, seat.x, 0.7f), seat.y + 0.3f, seat.z);
    points.emplace_back(seat.x, seat.y + 0.3f, seat.z);

    walk.Kill();
    walk = Tweens::Path(Owner(), points, timer,
                        {.type = PathType::CatmullRom, .lookAhead = 0.1f, .lockPitch = true});
    walk.SetEase(Ease::Linear).OnComplete([=, this] {
        SittingOnCar(seat.y);
        manager->RemoveClientJoinCarInManger(this);
        carCtrl->AddClient(*this, slot);
        Owner().SetLocalRotation({});
    });
}

void ClientCtrl::SittingOnCar(float y) {
    PlayAnim("Sit", 0);
    Tweens::Move(Owner(), Tweens::Axis::Y, y, kSitTime).OnComplete([this] { PlayAnimStill("Sit"); });
    Tweens::Scale(Owner(), 1, kSitTime);
}

void ClientCtrl::PlayAnim(std::string_view animName, float speed) {
    clientAnimator->Play(animName, speed);
}

void ClientCtrl::PlayAnimRun(float speed) {
    PlayAnim("Run", speed);
    // The handle holds one sound, so the last is stopped before its handle is overwritten;
    // otherwise nothing could stop it.
    StopWalkSound();
    soundRunCache = SFX::Instance()->PlaySound(SoundEvent::Walk, true, kWalkVolume);
}

void ClientCtrl::PlayAnimStill(std::string_view state) {
    PlayAnim(state);
    StopWalkSound();
}

void ClientCtrl::StopWalkSound() {
    // OnDisable also leads here, perhaps when SFX is not there; the handle is dropped either way.
    if (soundRunCache && SFX::Initialized()) SFX::Instance()->StopSound(*soundRunCache);
    soundRunCache.reset();
}

void ClientCtrl::ActiveEmoji(const Ui::Sprite& icon) {
    // Few passengers ever show one, so the bubble is made when it is first needed.
    if (!emoji) emoji = EmojiUI::AddTo(Owner(), kUp * Art::kPassengerHeight);
    emoji->Owner().SetActive(true);
    emoji->OnInit(icon);
}

} // namespace Tovrin::Parkora
