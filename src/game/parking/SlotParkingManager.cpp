/*
 * Creates the row of bays and assigns arriving cars to them. A take-place event picks the first
 * free bay, sends the car there, marks the bay as taken and raises the count of used slots, from
 * which the last-space warning follows. A separate list holds the cars that can be matched by
 * colour, and a car that drives in joins it on arrival. The priority bay lives outside the row and
 * is tried first.
 */
#include "game/parking/SlotParkingManager.h"

#include "analytics/Tracking.h"
#include "game/cars/CarCtrl.h"
#include "game/cars/CarManager.h"
#include "game/level/LevelCtrl.h"
#include "game/level/LevelHud.h"
#include "widgets/NoticeText.h"

#include <algorithm>

namespace Tovrin::Parkora {
namespace {

void ReportTakePlaceFault(const std::string& message) {
    Tracking::Instance()->LogException("SlotParkingManager", "OnTakePlaceEventHandler", message);
}

} // namespace

void SlotParkingManager::OnEnable() {
    AddListener<GameEvents::OnTakePlaceEvent>(*this, &SlotParkingManager::OnTakePlaceEventHandler);
    AddListener<GameEvents::OnSlotUnlocked>(*this, &SlotParkingManager::OnSlotUnlockedHandler);
}

void SlotParkingManager::Start() {
    for (const Vector3& position : listSlotParkingPosition) {
        // The id is the index in the row, so the order of the positions decides which bays start
        // open.
        SlotParking& slot = MakeSlot(int(slotParkings.size()), position);
        slotParkings.emplace_back(slot);
        // Locked bays are left out of the usable ones at this point. A later unlock is announced
        // by OnSlotUnlocked, which this class listens to.
        if (slot.IsUnlock()) AddUseSlotParking(slot);
    }
}

SlotParking& SlotParkingManager::MakeSlot(int id, Vector3 position) {
    SlotParking& slot = *slotParkingPrefab.Instantiate(&Owner()).Get<SlotParking>();
    slot.OnInit(id, id == SlotParking::kPriorityId);
    slot.SetPosition(position);
    return slot;
}

void SlotParkingManager::SpawnSlotParkingBooster() {
    // Removes an earlier priority bay first, so that there is at most one.
    DestroySlotParkingBooster();
    slotUseBooster = MakeSlot(SlotParking::kPriorityId, slotBoosterParkingPosition);
}

void SlotParkingManager::DestroySlotParkingBooster() {
    if (slotUseBooster) slotUseBooster->Owner().Destroy();
    // Cleared so that the searches below skip the priority bay once it is gone.
    slotUseBooster = nullptr;
}

void SlotParkingManager::UnLockNewSlot() {
    const auto locked =
        std::ranges::find_if(slotParkings, [](const auto& slot) { return !slot->IsUnlock(); });
    // Opens the first locked bay in row order directly, without asking for a video.
    if (locked == slotParkings.end())
        NoticeText::Instance()->ShowNotice("No one slot available!", true);
    else
        (*locked)->DoUnlock();
}

void SlotParkingManager::DecreaseUseSlotParking(Ref<CarCtrl> car) {
    // Undoes the increment made when the car took its place. Call it once per car: a repeat would
    // lower the count again, though the car is no longer in the list.
    --countUseSlotParking;
    std::erase(carInSlotParking, car);
}

Ref<SlotParking> SlotParkingManager::GetFirstSlotParking() const {
    if (slotUseBooster && !slotUseBooster->HasCar()) return slotUseBooster;
    for (const Ref<SlotParking>& slot : slotParkings)
        if (slot->IsUnlock() && !slot->HasCar()) return slot;
    return nullptr;
}

Ref<CarCtrl> SlotParkingManager::GetCarCtrlForColor(ColorType colorType) const {
    for (const Ref<CarCtrl>& car : carInSlotParking)
        if (car->GetTypeColor() == colorType && !car->IsSeatsEmpty()) return car;
    return nullptr;
}

Ref<SlotParking> SlotParkingManager::GetSlotParkingForCar(Ref<CarCtrl> car) const {
    if (!car) return nullptr;
    if (slotUseBooster && slotUseBooster->GetCarCtrl() == car) return slotUseBooster;
    for (const Ref<SlotParking>& slot : slotParkings)
        if (slot->GetCarCtrl() == car) return slot;
    return nullptr;
}

void SlotParkingManager::OnTakePlaceEventHandler(const GameEvents::OnTakePlaceEvent& e) {
    const Ref<CarCtrl> car = e.carCtrl;
    if (!car) return ReportTakePlaceFault("param carCtrl is NULL!");

    if (const Ref<SlotParking> slot = GetFirstSlotParking()) {
        // A priority car is listed at once and makes no drive into the bay, whereas the other
        // branch leaves the listing to Arrive.
        if (e.usePriority)
            AddCarInSlotParking(car);
        else
            slot->PositionStartTargetSlot(car);
        // The bay counts as taken from now on, so the next event cannot pick it while this car is
        // still driving.
        slot->SetCarCtrl(car);
    } else {
        ReportTakePlaceFault(car->Owner().Name() + " GetFirstSlotParking return null slot!");
    }

    car->SetTargetSlotParking();
    car->ChangeCarSkin();
    car->ChangeMaterial();
    car->SetPositionKey(true);
    ++countUseSlotParking;
    CarManager::Instance()->RemoveCarInLevel(car);

    // Checked after the increment: with 4 usable slots, the third car makes 4 == 3 + 1 and raises
    // the warning. It stays silent while Auto_Assign is under way.
    if (GetUseSlotParkingCount() != countUseSlotParking + 1 || LevelCtrl::Instance()->UseBooster()) return;
    if (LevelHud* hud = LevelHud::Find()) hud->FlashCrossBar("One space left");
}

} // namespace Tovrin::Parkora
