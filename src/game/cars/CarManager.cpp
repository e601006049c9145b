/*
 * Creates the level's cars and chooses which of them Auto_Assign sends off. The car-park list
 * shrinks and grows as cars leave and return, while allCars keeps the full set from the spawn.
 * Launches are routines spaced in time, and each ends in the car's own InputUseBooster, which may
 * still refuse. The manager also holds the delay that keeps cars filling together from departing
 * together.
 */
#include "game/cars/CarManager.h"

#include "core/Yielder.h"
#include "game/cars/CarCtrl.h"
#include "game/data/Geometry.h"
#include "game/data/LevelData.h"
#include "game/level/LevelCtrl.h"
#include "game/level/LevelHud.h"
#include "game/passengers/ClientManager.h"
#include "player/UserData.h"

#include <algorithm>
#include <set>

namespace Tovrin::Parkora {
namespace {

// Cars that fill together would leave on top of each other, so each waits a little longer.
constexpr float kDepartureStagger = 0.2f;
constexpr float kStaggerMemory = 1;

constexpr int kAutoAssignCars = 3;
constexpr float kLaunchInterval = 0.15f;

// The car and the callback are taken by value, because the routine outlives the call that started
// it. Whether the car may go is tested when its turn comes, not when it was chosen.
Routine CarMoveUseAutoAssign(float time, Ref<CarCtrl> car, std::function<void(CarCtrl&, bool)> onTurn) {
    co_await Yielder::Wait(time);
    const bool setOff = car->InputUseBooster();
    if (onTurn) onTurn(*car, setOff);
}

bool Holds(const CarManager::Cars& cars, Ref<CarCtrl> car) {
    return std::ranges::find(cars, car) != cars.end();
}

} // namespace

void CarManager::OnInit(bool keyFeature) {
    isTouchForBooster = false;
    SpawnCarCtrl(keyFeature);
}

void CarManager::SpawnCarCtrl(bool keyFeature) {
    const Ref<LevelCtrl> level = LevelCtrl::Instance();
    const int count = int(level->Info().carModels.size());
    const int keyIndex = Random::Range(0, count);
    for (int id = 0; id < count; ++id) {
        Node& node = carPrefab.Instantiate(&Owner());
        node.SetName("Car-" + std::to_string(id));
        const Ref<CarCtrl> car = carCtrls.emplace_back(node.Get<CarCtrl>());
        car->OnInit(id, level->GetLevel(), keyFeature && id == keyIndex);
        car->SetCollectKey();
    }
    // Copied while the list is complete, so here the index equals the id; in carCtrls that ends
    // with the first removal.
    allCars = carCtrls;
    ScaleForTut();
}

// Scaling the parent moves the cars in the world, so their return points are taken again;
// otherwise a bounce would slide a car to its unscaled place. The cars must be at rest.
void CarManager::ScaleForTut() {
    Owner().SetLocalScale(Geometry::CarParkScale(UserData::CurrentLevel()));
    for (const Ref<CarCtrl>& car : carCtrls)
        car->UpdateStartPos();
}

// Takes a place in the car-park list, not an id: once car 0 is removed, index 0 gives car 1.
Ref<CarCtrl> CarManager::GetCar(int idx) const {
    return idx >= 0 && idx < std::ssize(carCtrls) ? carCtrls[idx] : nullptr;
}

void CarManager::ReturnCarToLevel(Ref<CarCtrl> car) {
    if (Holds(carCtrls, car)) return;
    carCtrls.push_back(car);
    // Puts the car back in id order: 0, 2, 3 and a returning 1 become 0, 1, 2, 3.
    std::ranges::sort(carCtrls, {}, [](const Ref<CarCtrl>& each) { return each->GetIdCar(); });
}

void CarManager::SetIsTouchForBooster(bool value) {
    isTouchForBooster = value;
    if (LevelHud* hud = value ? nullptr : LevelHud::Find()) hud->HideCrossBar();
}

void CarManager::StartTimeDelayMoveOut() {
    timeDelayMoveOut += kDepartureStagger;
    StartRoutine(ResetTimeDelayMoveOut());
}

// Each fill starts its own countdown. Cars filling at 0 and 0.9 s wait 0.2 and 0.4 s; the first
// countdown clears the sum at 1 s, so a fill at 1.1 s waits 0.2 s again.
Routine CarManager::ResetTimeDelayMoveOut() {
    co_await Yielder::Wait(kStaggerMemory);
    timeDelayMoveOut = 0;
}

CarManager::Cars CarManager::AutoAssignCandidates(int wanted) const {
    const int head = ClientManager::Instance()->HeadGroupColor();
    const auto hasHeadColor = [head](const Ref<CarCtrl>& car) { return car->GroupCarColor() == head; };

    Cars candidates;
    for (const Ref<CarCtrl>& car : carCtrls)
        if (car->Owner().IsActive() && car->QualifiedMove()) candidates.push_back(car);
    // Brings one car of the head group's colour to the front, so that it is launched first and
    // survives the cut to `wanted`.
    if (const auto match = std::ranges::find_if(candidates, hasHeadColor); match != candidates.end())
        std::iter_swap(candidates.begin(), match);

    // Too few can leave by themselves: resting cars follow, those of the head's colour first.
    for (const bool onlyHeadColor : {true, false})
        for (const Ref<CarCtrl>& car : carCtrls)
            if (std::ssize(candidates) < wanted && !Holds(candidates, car) && !car->IsMoving() &&
                (!onlyHeadColor || hasHeadColor(car)))
                candidates.push_back(car);

    // Tops the list up towards three from the front of the car park, without looking for repeats:
    // two candidates get the first car once more if it rests. A negative number adds nothing.
    const int missing = kAutoAssignCars - int(candidates.size());
    if (missing <= std::ssize(carCtrls))
        for (int i = 0; i < missing; ++i)
            if (!carCtrls[i]->IsMoving()) candidates.push_back(carCtrls[i]);

    if (std::ssize(candidates) > wanted) candidates.resize(std::max(wanted, 0));
    return candidates;
}

CarManager::Cars CarManager::GetCarAutoAssign(int index, const std::function<void(CarCtrl&, bool)>& onTurn) {
    Cars launched;
    // One car per tunnel. A hidden car fails the test before the insert, so it does not use up its
    // tunnel's turn.
    std::set<int> usedTunnels;
    float time = 0;
    for (const Ref<CarCtrl>& car : AutoAssignCandidates(index)) {
        const bool active = car->Owner().IsActive();
        // Only the car at a tunnel's mouth can leave, and one still hidden takes no turn at all.
        if (car->IsHideInTunnel() && (!active || !usedTunnels.insert(car->LinkTunnelID()).second)) continue;
        // A car that stands twice in the list is sent once, but each of its turns takes its time.
        if (active) {
            const bool first = !Holds(launched, car);
            StartRoutine(CarMoveUseAutoAssign(time, car, first ? onTurn : nullptr));
            if (first) launched.push_back(car);
        }
        time += kLaunchInterval;
    }
    // These cars were given a turn; whether each really set off is known only through `onTurn`.
    return launched;
}

} // namespace Tovrin::Parkora
