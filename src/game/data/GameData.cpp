/*
 * Reads the tuning values from the root record, then loads five tables, each from its own
 * resource; CarSkinData builds itself and is not loaded here.
 */
#include "game/data/GameData.h"

namespace Zor {
namespace {

template <class Table>
void LoadTable(Table& table) {
    // The file is named after the table's type, so renaming the class means renaming its file.
    const std::string path = "GameData/" + TypeName<Table>();
    if (Resources::Load(path, table)) return;
    Logs::LogError("[GameData] The table " + path + " could not be loaded");
    table = {};
}

} // namespace

void GameData::Read(const JsonField& json) {
    json["RewardAdFromLevel"].Optional(RewardAdFromLevel);
    json["ReviveCoinPrice"].Optional(ReviveCoinPrice);
    json["UnlockFeatureKey"].Optional(UnlockFeatureKey);
    json["UnlockMapFeatureKey"].Optional(UnlockMapFeatureKey);
    LoadTable(BoosterData);
    LoadTable(EmojiData);
    LoadTable(LevelData);
    LoadTable(LevelDataView);
    LoadTable(tutorialData);
}

void GameData::Initialize() {
    Log::Info("GameData Initialized");
}

} // namespace Zor
