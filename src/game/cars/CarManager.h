#pragma once

#include "core/Singleton.h"
#include "game/Parkora.h"

namespace Tovrin::Parkora {

/// Owns the cars of the level, which are its children.
class CarManager : public SingletonBehaviour<CarManager> {
public:
    using Cars = std::vector<Ref<CarCtrl>>;

    explicit CarManager(Template carPrefab = {}) : carPrefab(std::move(carPrefab)) {}

    /// Makes the level's cars; with `keyFeature` a random one carries the key.
    void OnInit(bool keyFeature = false);
    /// Gives the first levels their larger car park.
    void ScaleForTut();

    /// The car-park list: the cars that have not taken a slot, those hidden in tunnels included.
    const Cars& CarCtrls() const { return carCtrls; }
    /// Every car of the level, by id.
    const Cars& AllCars() const { return allCars; }
    Ref<CarCtrl> GetCar(int idx) const;
    void RemoveCarInLevel(Ref<CarCtrl> car) { std::erase(carCtrls, car); }
    void ReturnCarToLevel(Ref<CarCtrl> car);

    /// Whether Priority_Slot waits for the player to pick a car. Clearing it hides the top bar.
    bool IsTouchForBooster() const { return isTouchForBooster; }
    void SetIsTouchForBooster(bool value);

    /// The car tapped last.
    Ref<CarCtrl> CurrentCar() const { return currentCar; }
    void GetCurrentCar(Ref<CarCtrl> car) { currentCar = car; }

    /// How long a car that has just filled waits before it departs.
    float TimeDelayMoveOut() const { return timeDelayMoveOut; }
    void StartTimeDelayMoveOut();

    /// Chooses up to `index` cars for Auto_Assign and sends them off 0.15 s apart. As the first
    /// turn of each car comes, `onTurn` hears whether it really set off.
    Cars GetCarAutoAssign(int index, const std::function<void(CarCtrl&, bool setOff)>& onTurn = {});

private:
    void SpawnCarCtrl(bool keyFeature);
    Cars AutoAssignCandidates(int wanted) const;
    Routine ResetTimeDelayMoveOut();

    Template carPrefab;
    Cars carCtrls;
    Cars allCars;
    Ref<CarCtrl> currentCar;
    bool isTouchForBooster = false;
    float timeDelayMoveOut = 0;
};

} // namespace Tovrin::Parkora
