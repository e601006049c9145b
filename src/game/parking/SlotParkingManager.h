#pragma once

#include "core/Singleton.h"
#include "game/GameEvents.h"
#include "game/data/Vocabulary.h"
#include "game/parking/SlotParking.h"

namespace Tovrin::Parkora {

/// The row of slots: which are usable, which one a car gets, and which cars stand in them.
class SlotParkingManager : public SingletonBehaviour<SlotParkingManager> {
public:
    SlotParkingManager() = default;
    SlotParkingManager(Template slotParkingPrefab, std::vector<Vector3> listSlotParkingPosition,
                       Vector3 slotBoosterParkingPosition)
        : slotParkingPrefab(std::move(slotParkingPrefab)),
          listSlotParkingPosition(std::move(listSlotParkingPosition)),
          slotBoosterParkingPosition(slotBoosterParkingPosition) {}

    int GetUseSlotParkingCount() const { return int(useSlotParkings.size()); }
    /// Every usable slot holds a car that is not full, or has one on its way in.
    bool FullUseSlotParking() const { return countUseSlotParking >= GetUseSlotParkingCount(); }
    /// Every usable slot holds a car that has arrived and is not full.
    bool CarInSlotOverMax() const { return std::ssize(carInSlotParking) >= GetUseSlotParkingCount(); }

    /// The parked cars that are not full, in the order of their arrival.
    const std::vector<Ref<CarCtrl>>& CarInSlotParking() const { return carInSlotParking; }
    void SetCarInSlotParking(std::vector<Ref<CarCtrl>> cars) { carInSlotParking = std::move(cars); }
    const std::vector<Ref<CarCtrl>>& GetAllSlotParkingHasCar() const { return carInSlotParking; }
    void AddCarInSlotParking(Ref<CarCtrl> car) { carInSlotParking.push_back(car); }
    /// Counts a car out, when it is full or its booster is undone.
    void DecreaseUseSlotParking(Ref<CarCtrl> car);

    /// The slot of the next car: the empty priority slot, or else the free one with the lowest id.
    Ref<SlotParking> GetFirstSlotParking() const;
    /// The first parked car of that colour with an unclaimed seat.
    Ref<CarCtrl> GetCarCtrlForColor(ColorType colorType) const;
    Ref<SlotParking> GetSlotParkingForCar(Ref<CarCtrl> car) const;

    void AddUseSlotParking(Ref<SlotParking> slot) { useSlotParkings.push_back(slot); }
    /// Unlocks the next slot without a video.
    void UnLockNewSlot();

    /// The priority slot; there is at most one.
    Ref<SlotParking> SlotUseBooster() const { return slotUseBooster; }
    void SpawnSlotParkingBooster();
    void DestroySlotParkingBooster();

private:
    void OnEnable() override;
    void Start() override;

    SlotParking& MakeSlot(int id, Vector3 position);
    void OnTakePlaceEventHandler(const GameEvents::OnTakePlaceEvent& e);
    void OnSlotUnlockedHandler(const GameEvents::OnSlotUnlocked& e) { AddUseSlotParking(e.slot); }

    Template slotParkingPrefab;
    std::vector<Vector3> listSlotParkingPosition;
    Vector3 slotBoosterParkingPosition;

    std::vector<Ref<SlotParking>> slotParkings;
    std::vector<Ref<SlotParking>> useSlotParkings;
    Ref<SlotParking> slotUseBooster;
    std::vector<Ref<CarCtrl>> carInSlotParking;
    int countUseSlotParking = 0;
};

} // namespace Tovrin::Parkora
