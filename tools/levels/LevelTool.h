#pragma once

#include "core/Singleton.h"
#include "game/data/LevelData.h"

namespace Tovrin::Parkora {

struct Sort {
    /// The points of a grid with cells 3 apart, nearest to the origin first.
    static std::vector<Vector3> SortFull(int width, int height);
};

/// The designer's operations on the record of level `levelGen`, which they change in memory. Each
/// reports its success as an error line, to stand out in the log. One that cannot be done throws
/// `std::runtime_error` and leaves the record as it was.
class LevelTool : public SingletonBehaviour<LevelTool> {
public:
    /// The authoring scene: the level's own, which starts no game inside the editor, and the tool.
    static void BuildScene(Node& scene);

    LevelTool(Template prefabCar = {}, Template prefabTunnel = {})
        : prefabCar(std::move(prefabCar)), prefabTunnel(std::move(prefabTunnel)) {}

    /// Puts the cars on the grid, with random colour groups, types and directions.
    void InitData();
    /// Builds the record's cars and tunnels in the scene.
    void GenLevel();
    /// Writes the scene's cars and tunnels back into the record.
    void SaveData();
    /// Clears the scene, and the record's passengers and their ranges.
    void RemoveLevel();
    void AmountClient() const;
    /// Deals the passengers' colour groups so that every seat has its passenger. A queue that is too
    /// short is first filled up with passengers who have no group.
    void GenColorClient();

    LevelInfo& Record() const;

    int levelGen = 1;
    /// The grid's columns and rows.
    int with = 4;
    int heigt = 4;
    AlgorithmsDirection sortDirection = AlgorithmsDirection::Straight;

private:
    Template prefabCar;
    Template prefabTunnel;
};

} // namespace Tovrin::Parkora
