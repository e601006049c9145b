#pragma once

#include "game/data/AHardData.h"
#include "game/data/CarModel.h"

namespace Tovrin::Parkora {

/// One passenger of a level, stored as its bare colour group.
struct ClientModel {
    /// From 1; 0 while the level tool has not dealt one.
    int groupColor = 0;

    void Read(const JsonField& json) { json.Require(groupColor); }

    /// The paint of a colour; nothing for a value that is not one.
    static TexturePtr GetColor(ColorType color);
};

/// For the level tool: the colour groups that the passengers from `startGroup` up to but
/// excluding `endGroup` may be dealt.
struct ClientGroup {
    int startGroup = 0;
    int endGroup = 0;
    std::vector<int> groupColorRandom;

    void Read(const JsonField& json);
};

/// One tunnel. Its id is its place in the level's list, from 1.
struct ObstacleData {
    Vector3 position;
    Quaternion rotate;
    int obstacleID = 0;

    void Read(const JsonField& json);
    void SetCarDataFromTool1(Vector3 pos, int id) { SetCarDataFromTool2(pos, id, rotate); }
    void SetCarDataFromTool2(Vector3 pos, int id, Quaternion rot) { *this = {pos, rot, id}; }
};

struct LevelInfo {
    /// The queue, head first.
    std::vector<ClientModel> clientModels;
    std::vector<ClientGroup> clientGroups;
    /// A car's id is its index here. The cars hidden in tunnels are included.
    std::vector<CarModel> carModels;
    std::vector<ObstacleData> tunnelDatas;
    int groupColorInLevel = 0;
    bool isHardLevel = false;

    /// Reads an unfinished level too; see `LevelFault`.
    void Read(const JsonField& json);

    /// The number of seats, which is the number of passengers that the level needs.
    int CountClientLevel() const;
    bool IsValid() const { return !carModels.empty(); }
    /// Where the tutorial hand goes for a car.
    Vector3 GetTutPosition(int carIdx) const;
};

/// What keeps a level from being played, in words; nothing when it is sound.
std::optional<std::string> LevelFault(const LevelInfo& level);

class LevelData : public AHardData<LevelInfo> {
public:
    /// Past the last record the levels come round again, from this one.
    int MaxTutLevel = 8;

    void Read(const JsonField& json);

    int MaxLevel() const { return int(data.size()); }
    /// The record of level number `index`; an empty one when the table is empty.
    LevelInfo& GetLevel(int index);

private:
    LevelInfo none;
};

} // namespace Tovrin::Parkora
