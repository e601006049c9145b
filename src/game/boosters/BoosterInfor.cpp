/*
 * Reads the booster rows from JSON and runs the boosters in the live level. Use marks the level
 * busy, logs the event and hands over to one booster, and each booster then brings the busy state
 * to an end along its own path. Auto_Assign keeps its state in a shared Assignment that a routine
 * polls until the cars are filled. Priority_Slot comes in two halves: UsePriority opens the slot
 * and arms the next tap, and UseBoosterInput goes on once the plane has set the car down. The work
 * goes through the manager instances, so a level must be loaded.
 */
#include "game/boosters/BoosterInfor.h"

#include "analytics/Tracking.h"
#include "core/Yielder.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "game/boosters/PlaneCtrl.h"
#include "game/cars/CarCtrl.h"
#include "game/cars/CarManager.h"
#include "game/effects/VFXManager.h"
#include "game/level/LevelCtrl.h"
#include "game/level/LevelHud.h"
#include "game/parking/SlotParkingManager.h"
#include "game/passengers/ClientManager.h"
#include "player/UserData.h"
#include "widgets/SFX.h"

#include <algorithm>

namespace Tovrin::Parkora {
namespace {

using Clients = ClientManager::Clients;

constexpr float kShuffleClearance = 5;
constexpr float kShuffleTime = 1.75f;

constexpr int kAutoAssignCars = 3;
/// How long Auto_Assign allows for its cars to arrive, by the number that are parked already.
constexpr float kArrivalTime[kAutoAssignCars + 1]{1.6f, 1.5f, 1.4f, 1};
constexpr float kAutoAssignBeat = 0.2f;

constexpr float kPickRequestDelay = 0.2f;
constexpr float kPriorityBoardingDelay = 1;
constexpr float kPriorityInterval = 0.1f;
constexpr float kPrioritySlotLinger = 1.2f;

// The delay belongs to LevelCtrl rather than to the booster row, which is plain data and may be a
// short-lived copy.
void AfterRealTime(float delay, Action action) {
    Tweens::DelayedCall(*LevelCtrl::Instance(), delay, std::move(action)).SetRealTime();
}

// The group has to be set first, since the two calls after it take no colour of their own.
void Recolor(CarCtrl& car, int group) {
    car.SetGroupCarColor(group);
    car.LoadColor();
    car.ChangeColorCarBlink();
}

/// A passenger for each free seat of `car`: those of the queue who are not `taken`, then new ones.
Clients FindPassengers(const CarCtrl& car, const Clients& taken, bool showNewOnes) {
    const Ref<ClientManager> queue = ClientManager::Instance();
    Clients found;
    // The seat count is checked for each client, so the search takes no more than the car can
    // hold. Clients in `taken` are passed over even when their colour fits.
    for (const Ref<ClientCtrl>& client : queue->ClientCtrls())
        if (std::ssize(found) < car.FreeSeats() && client->GroupColor() == car.GroupCarColor() &&
            std::ranges::count(taken, client) == 0)
            found.push_back(client);

    while (std::ssize(found) < car.FreeSeats()) {
        const Ref<ClientCtrl> client = queue->SpawnArtificialClient(car.GroupCarColor());
        // Without a new passenger the car simply gets fewer than it has seats; going on would loop
        // for ever.
        if (!client) break;
        client->SetActiveClient(showNewOnes);
        found.push_back(client);
    }
    return found;
}

/// The cars that one Auto_Assign serves, with the passengers promised to each.
struct Assignment {
    // Picks the passengers at once, while the car may still be on its way. Recording them in
    // `promised` keeps two cars of one colour from claiming the same person: with six matching
    // clients and two cars of four free seats, the first car gets four, the second gets two and
    // asks for two new ones.
    void Serve(CarCtrl& car) {
        car.SetIsMoveForBooster(true);
        const Clients passengers = FindPassengers(car, promised, true);
        promised.insert(promised.end(), passengers.begin(), passengers.end());
        unseated.emplace_back(car, passengers);
    }

    /// Seats the passengers of every car that stands in its slot. True when none is left.
    bool SeatArrived() {
        // The predicate does the seating as a side effect. It runs once for each entry, and an
        // entry that was seated is erased, so nobody is seated twice on a later frame.
        std::erase_if(unseated, [](const auto& entry) {
            const auto& [car, passengers] = entry;
            if (car->IsMoving()) return false;
            for (const Ref<ClientCtrl>& client : passengers) {
                ClientManager::Instance()->ClientJoinCarArtificial(client, car);
                client->SetIsBoosterSubCar(true);
            }
            return true;
        });
        // An empty list is not enough: a car that was sent for may not have had its turn yet, and
        // it would add an entry later.
        return unseated.empty() && launchesPending == 0;
    }

    std::vector<std::pair<Ref<CarCtrl>, Clients>> unseated;
    Clients promised;
    // Cars sent for whose turn has not come yet; each turn lowers it, whether the car sets off or
    // not.
    int launchesPending = 0;
};

// Takes the shared pointer by value, so the assignment lives as long as the routine does.
Routine SeatAssigned(std::shared_ptr<Assignment> assignment, float timerDelay) {
    // With no car parked this waits 1.6 + 0.2 = 1.8 seconds, with three parked 1 + 0.2 = 1.2. It
    // is only a minimum, as the loop below goes on waiting for cars that are late.
    co_await Yielder::WaitRealtime(timerDelay + kAutoAssignBeat);
    while (!assignment->SeatArrived())
        co_await Wait::NextFrame();
    // The queue closes up only after the last passenger has left it, so the gaps are filled in one
    // go.
    ClientManager::Instance()->SortAllClientInPath(false);
    LevelCtrl::Instance()->StopUsesingBooster(2);
    co_await Yielder::WaitRealtime(kAutoAssignBeat);
    LevelCtrl::Instance()->SetUseBooster(false);
}

void FinishPriority(Ref<SlotParking> slot) {
    ClientManager::Instance()->SortAllClientInPath(true);
    LevelCtrl::Instance()->StopUsesingBooster(1);
    AfterRealTime(kPrioritySlotLinger, [slot] {
        const Ref<SlotParkingManager> slots = SlotParkingManager::Instance();
        // The level is free again by now, and the player may have opened the next priority slot.
        if (slots->SlotUseBooster() == slot) slots->DestroySlotParkingBooster();
        // Walks a copy, so a handler that changes the list of parked cars cannot upset the loop.
        for (const Ref<CarCtrl>& parked : std::vector(slots->CarInSlotParking()))
            ClientManager::Instance()->EnterCarEventHandler({parked, 0.6f});
    });
}

} // namespace

void BoosterInfor::Read(const JsonField& json) {
    boosterType = json["boosterType"].AsEnum<BoosterType>(kBoosterTypeNames);
    json["name"].Require(name);
    json["description"].Require(description);
    json["coinPrice"].Require(coinPrice);
    json["levelUnlock"].Require(levelUnlock);
    icon = Ui::Sprite::Load(json["icon"].As<std::string>());
}

std::string BoosterInfor::NameBooster() const {
    std::string shown = name;
    std::ranges::replace(shown, '_', ' ');
    return shown;
}

bool BoosterInfor::Unlocked() const {
    // The unlock level itself counts: with levelUnlock at 5, level 5 is enough.
    return UserData::CurrentLevel() >= levelUnlock;
}

int BoosterInfor::Amount() const {
    return UserData::GetBoosterAmount(boosterType);
}

void BoosterInfor::SetAmount(int amount) const {
    UserData::SetBoosterAmount(boosterType, amount);
}

void BoosterInfor::Use() const {
    // Nothing would ever end the busy state of a booster that does nothing.
    if (!IsNull()) LevelCtrl::Instance()->PlayUsesingBooster(0);
    // Logged before the switch, so a row of type None is logged too.
    Tracking::Instance()->LogEvent("use_booster", "type", std::string(ToString(boosterType)),
                                   Tracking::Service::AllExceptAppsFlyerAdjustFacebook);
    switch (boosterType) {
    case BoosterType::Shuffle: return UseShuffle();
    case BoosterType::Auto_Assign: return UseAutoAssign();
    case BoosterType::Priority_Slot: return UsePriority();
    case BoosterType::None: return;
    }
}

void BoosterInfor::UseShuffle() const {
    bool recolored = false;
    // Each car type is shuffled by itself, so a colour moves only between cars of the same type.
    for (const CarType type : kCarTypes) {
        CarManager::Cars group = CarManager::Instance()->CarCtrls();
        std::erase_if(group, [type](const Ref<CarCtrl>& car) { return car->CarType() != type; });
        // `|=` does not short-circuit, so the later types are still shuffled once one has been
        // recoloured.
        recolored |= ShuffleCar(std::move(group));
    }
    // Otherwise it is the end of a car's blink that ends the booster.
    if (!recolored) LevelCtrl::Instance()->StopUsesingBooster(kShuffleTime);
    VFXManager::Instance()->ActiveVFX(VFXType::Spark, true);
    SFX::Instance()->PlaySound(SoundEvent::Booster_Shuffle);
}

bool BoosterInfor::ShuffleCar(std::vector<Ref<CarCtrl>> carCtrls) const {
    if (carCtrls.size() < 2) return false;

    std::vector<int> colors;
    for (const Ref<CarCtrl>& car : carCtrls)
        colors.push_back(car->GroupCarColor());
    // A Fisher-Yates shuffle from the back: the swap at n settles place n - 1. Colours only change
    // places, so the number of cars of each colour stays as it was.
    for (int n = int(colors.size()); n >= 2; --n)
        std::swap(colors[n - 1], colors[Random::Range(0, n)]);

    // The head's colour is worth steering only if a car that can leave has it already and another
    // such car does not. Say the head is red, A is red, B and C are blue, and A and B can leave: B
    // gets red, and the two blues left over go to A and C.
    const int head = ClientManager::Instance()->HeadGroupColor();
    const auto hasHeadColor = [head](const Ref<CarCtrl>& car) { return car->GroupCarColor() == head; };
    CarManager::Cars movable = carCtrls;
    std::erase_if(movable, [](const Ref<CarCtrl>& car) {
        return !car->Owner().IsActive() || !car->QualifiedMove(kShuffleClearance);
    });
    if (const auto chosen = std::ranges::find_if_not(movable, hasHeadColor);
        chosen != movable.end() && std::ranges::any_of(movable, hasHeadColor)) {
        // The colour is certain to be found, because a movable car has it and `colors` holds the
        // colour of every car in the group. One colour and one car are taken out together, which
        // keeps both lists equally long for the loop below.
        colors.erase(std::ranges::find(colors, head));
        Recolor(**chosen, head);
        std::erase(carCtrls, *chosen);
    }

    for (std::size_t i = 0; i < carCtrls.size(); ++i)
        Recolor(*carCtrls[i], colors[i]);
    return true;
}

void BoosterInfor::UseAutoAssign() const {
    // Boarding is held first, so that the queue does not change while passengers are being
    // promised.
    ClientManager::Instance()->HoldBoarding();
    const auto assignment = std::make_shared<Assignment>();

    const auto& parked = SlotParkingManager::Instance()->CarInSlotParking();
    // Parked cars come first, and only the remainder up to three is sent for: two parked cars
    // leave one to fetch.
    const int served = std::min(int(parked.size()), kAutoAssignCars);
    for (int i = 0; i < served; ++i)
        assignment->Serve(*parked[i]);

    // Runs when a fetched car has its turn. A car that cannot set off is still counted down, or
    // the routine would wait for it without end.
    const auto onTurn = [assignment](CarCtrl& car, bool setOff) {
        --assignment->launchesPending;
        if (setOff) assignment->Serve(car);
    };
    // Assigned once the call has returned, so the count relies on the turns coming after that.
    assignment->launchesPending =
        int(CarManager::Instance()->GetCarAutoAssign(kAutoAssignCars - served, onTurn).size());

    LevelCtrl::Instance()->SetUseBooster(true);
    LevelCtrl::Instance()->StartRoutine(SeatAssigned(assignment, kArrivalTime[served]));
    SFX::Instance()->PlaySound(SoundEvent::Booster_AutoAssign);
}

void BoosterInfor::UsePriority() const {
    CarManager::Instance()->SetIsTouchForBooster(true);
    SlotParkingManager::Instance()->SpawnSlotParkingBooster();
    // The car may be picked before this delay is over, so the prompt appears only while the tap is
    // still awaited.
    AfterRealTime(kPickRequestDelay, [] {
        LevelHud* hud = LevelHud::Find();
        if (hud && CarManager::Instance()->IsTouchForBooster())
            hud->ShowCrossBar("Choose a vehicle to fill!");
    });
}

void BoosterInfor::UseBoosterInput(Ref<CarCtrl> car, Ref<PlaneCtrl> plane) const {
    // No car means that the flight failed, and the plane undoes the booster.
    if (!car) return UseFailedPriority(plane);

    // New passengers stay hidden at first, and the set is fixed before the first delay begins.
    const Clients passengers = FindPassengers(*car, {}, false);
    car->SetIsMoveForBooster(true);
    SFX::Instance()->PlaySound(SoundEvent::Booster_Priority);

    // Starts one interval early, because the loop adds the interval before each use. Four
    // passengers board at 1.0, 1.1, 1.2 and 1.3 seconds and the finish is also due at 1.3; with no
    // passengers it comes at 0.9.
    float delay = kPriorityBoardingDelay - kPriorityInterval;
    for (const Ref<ClientCtrl>& client : passengers)
        AfterRealTime(delay += kPriorityInterval,
                      [=] { ClientManager::Instance()->ClientJoinCarArtificial(client, car); });
    // The slot is looked up now and captured, so that FinishPriority can tell it from a slot
    // opened later.
    AfterRealTime(delay, [slot = SlotParkingManager::Instance()->SlotUseBooster()] { FinishPriority(slot); });
}

// Without a plane there is nothing to undo the booster, and the call does nothing.
void BoosterInfor::UseFailedPriority(Ref<PlaneCtrl> plane) const {
    if (plane) plane->UseFailedPlane();
}

BoosterInfor BoosterData::GetBoosterFromType(BoosterType type) const {
    const auto row = std::ranges::find(data, type, &BoosterInfor::boosterType);
    return row != data.end() ? *row : GetItem(0);
}

const BoosterPopup* BoosterPopup::Find() {
    return Scenes::Find<BoosterPopup>(true);
}

} // namespace Tovrin::Parkora
