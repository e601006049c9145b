#pragma once

#include "engine/ui/Sprite.h"
#include "game/data/AHardData.h"
#include "player/PlayerEnums.h"

namespace Tovrin::Parkora {

/// One row of the booster table.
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
};

class BoosterData : public AHardData<BoosterInfor> {
public:
    /// The first row of that type, or else the first row of all.
    BoosterInfor GetBoosterFromType(BoosterType type) const;
};

} // namespace Tovrin::Parkora
