#include "game/boosters/BoosterInfor.h"

#include "analytics/Tracking.h"
#include "game/boosters/Boosters.h"
#include "game/level/LevelCtrl.h"
#include "player/UserData.h"

#include <algorithm>

namespace Tovrin::Parkora {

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
    Tracking::Instance()->LogEvent("use_booster", "type", std::string(ToString(boosterType)),
                                   Tracking::Service::AllExceptAppsFlyerAdjustFacebook);
    switch (boosterType) {
    case BoosterType::Shuffle: return Boosters::UseShuffle();
    case BoosterType::Auto_Assign: return Boosters::UseAutoAssign();
    case BoosterType::Priority_Slot: return Boosters::UsePriority();
    case BoosterType::None: return;
    }
}

BoosterInfor BoosterData::GetBoosterFromType(BoosterType type) const {
    const auto row = std::ranges::find(data, type, &BoosterInfor::boosterType);
    return row != data.end() ? *row : GetItem(0);
}

} // namespace Tovrin::Parkora
