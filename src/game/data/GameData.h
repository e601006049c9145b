#pragma once

#include "core/Singleton.h"
#include "game/boosters/BoosterInfor.h"
#include "game/data/CarSkinData.h"
#include "game/data/LevelData.h"
#include "game/data/Tables.h"

namespace Zor {

/// The root of the puzzle's data: four tuning values, and the tables that lie beside it in
/// "assets/GameData". A table that is missing or malformed is reported and left empty.
class GameData : public SingletonResourcesScriptable<GameData> {
public:
    Tovrin::Parkora::BoosterData BoosterData;
    Tovrin::Parkora::CarSkinData CarSkinData;
    Tovrin::Parkora::EmojiData EmojiData;
    Tovrin::Parkora::LevelData LevelData;
    Tovrin::Parkora::LevelDataView LevelDataView;
    Tovrin::Parkora::TutorialData tutorialData;

    /// From this level on, multiplying a reward takes a video.
    int RewardAdFromLevel = 2;
    std::uint32_t ReviveCoinPrice = 800;
    /// From this level on, the key rides on its car.
    int UnlockFeatureKey = 6;
    /// The keys that complete the home screen's map.
    std::uint64_t UnlockMapFeatureKey = 150;

    void Read(const JsonField& json);

    Tovrin::Parkora::EmotionInfo GetEmoji(int id) const { return EmojiData.GetEmoji(id); }
    Tovrin::Parkora::TutorialInfor GetTutorialInfor(int id) const {
        return tutorialData.GetTutorialInfor(id);
    }
    bool IsTutorialLevel(int id) const { return !GetTutorialInfor(id).IsNull(); }

private:
    void Initialize() override;
};

struct GameConstans {
    static constexpr int COIN_REVIVE = 800;
};

} // namespace Zor
