#pragma once

#include "engine/base/Object.h"
#include "engine/ui/Sprite.h"
#include "game/Parkora.h"
#include "game/data/AHardData.h"
#include "player/PlayerEnums.h"

#include <vector>

namespace Tovrin::Parkora {

/// One row of the booster table, and what its booster does in the running level. Each booster
/// ends the level's busy state when it is done; their delays run in real time.
struct BoosterInfor {
    std::string name;
    std::string description;
    std::uint32_t coinPrice = 0;
    Ui::Sprite icon;
    BoosterType boosterType = BoosterType::None;
    /// The first level that shows its button.
    int levelUnlock = 0;

    void Read(const JsonField& json);

    bool IsNull() const { return boosterType == BoosterType::None; }
    /// The name with spaces for its underscores.
    std::string NameBooster() const;
    bool Unlocked() const;

    /// The player's stock; below 0 while the free first use is open.
    int Amount() const;
    void SetAmount(int amount) const;

    /// Starts the booster in the running level, which is busy until the booster has ended.
    void Use() const;

    /// Swaps colours among the cars of equal size in the car park.
    void UseShuffle() const;
    /// Shuffles one group, and if it can gives the head's colour to a car that is free to leave.
    /// False when the group is too small.
    bool ShuffleCar(std::vector<Ref<CarCtrl>> carCtrls) const;

    /// Fills the first three parked cars, sending for cars from the car park if there are fewer.
    void UseAutoAssign() const;

    /// Opens the priority slot, and makes the next tap pick a car for the plane.
    void UsePriority() const;
    /// Fills the car that the plane has set down.
    void UseBoosterInput(Ref<CarCtrl> car, Ref<PlaneCtrl> plane) const;
    void UseFailedPriority(Ref<PlaneCtrl> plane) const;
};

/// The booster popup of the level's HUD. The booster that it is about, or that a button used
/// last, tells a car whether a booster's tap is for the plane.
class BoosterPopup {
public:
    /// The popup of the loaded scene, shown or not; null in a level without a HUD.
    static const BoosterPopup* Find();

    virtual const BoosterInfor& CurrentBooster() const = 0;

protected:
    ~BoosterPopup() = default;
};

class BoosterData : public AHardData<BoosterInfor> {
public:
    /// The first row of that type, or else the first row of all.
    BoosterInfor GetBoosterFromType(BoosterType type) const;
};

} // namespace Tovrin::Parkora
