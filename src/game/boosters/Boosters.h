#pragma once

#include "engine/base/Object.h"
#include "game/Parkora.h"

#include <vector>

/// What the three boosters do. `BoosterInfor::Use` starts them, and each ends the level's busy
/// state when it is done. Their delays run in real time.
namespace Tovrin::Parkora::Boosters {

/// Swaps colours among the cars of equal size in the car park.
void UseShuffle();
/// Shuffles one group, and if it can gives the head's colour to a car that is free to leave.
/// False when the group is too small.
bool ShuffleCar(std::vector<Ref<CarCtrl>> carCtrls);

/// Fills the first three parked cars, sending for cars from the car park if there are fewer.
void UseAutoAssign();

/// Opens the priority slot, and makes the next tap pick a car for the plane.
void UsePriority();
/// Fills the car that the plane has set down.
void UseBoosterInput(Ref<CarCtrl> car, Ref<PlaneCtrl> plane);
void UseFailedPriority(Ref<PlaneCtrl> plane);

} // namespace Tovrin::Parkora::Boosters
