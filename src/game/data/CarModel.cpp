/*
 * Fills a car from its stored record or from the level tool's values, and looks up its mesh and
 * paint. Both ways set the types first and then derive the seats and the direction vector from
 * them, so code that changes carTypeService or directionType must derive again. The tool's
 * direction helpers set only directionType; SetDataFromTool2 then brings the vector into line.
 */
#include "game/data/CarModel.h"

#include "game/data/GameData.h"
#include "game/level/LevelCtrl.h"

namespace Tovrin::Parkora {
namespace {

constexpr float kHalfRoot = 0.70710677f;
// Indexed by DirectionType, so the order must follow the enum from North to Northwest. The pairs
// are x and z, and the diagonals have length 1 like the rest, since 0.5 + 0.5 = 1.
constexpr Vector2 kCompass[]{{0, 1},  {kHalfRoot, kHalfRoot},   {1, 0},  {kHalfRoot, -kHalfRoot},
                             {0, -1}, {-kHalfRoot, -kHalfRoot}, {-1, 0}, {-kHalfRoot, kHalfRoot}};

} // namespace

void CarModel::Read(const JsonField& json) {
    carTypeService = json["carTypeService"].AsEnum<CarType>(kCarTypeNames);
    directionType = json["directionType"].AsEnum<DirectionType>(kDirectionTypeNames);
    if (json["carColorType"].Exists()) carColorType = json["carColorType"].AsEnum<ColorType>(kColorTypeNames);
    json["groupCar"].Require(groupCar);
    json["position"].Require(position);
    json["rotation"].Optional(rotation);
    json["isHideInTunnel"].Optional(isHideInTunnel);
    json["linkTunnelID"].Optional(linkTunnelID);
    json["sortInTunnel"].Optional(sortInTunnel);
    countService = LoadCountService();
    LoadDirection(rotation);
}

CarModel::Skin CarModel::LoadSkin(ColorType color, int index) const {
    // A type without seats is none of the three cars; the mesh lookup would answer it with a
    // logged error and the nearest body.
    if (LoadCountService() == 0) return {};
    return {GameData::Instance()->CarSkinData.GetDataMesh(index).GetMesh(int(carTypeService)),
            ClientModel::GetColor(color)};
}

void CarModel::LoadDirection(const Quaternion& rot) {
    if (directionType == DirectionType::AnyDirection) {
        rotation = rot;
        direction = rot * kForward;
    } else if (std::size_t(directionType) < std::size(kCompass)) {
        const Vector2 way = kCompass[int(directionType)];
        direction = {way.x, 0, way.y};
    }
}

Quaternion CarModel::Facing() const {
    // LoadDirection leaves rotation untouched for the eight compass directions, so their turn has
    // to come from the vector.
    return directionType == DirectionType::AnyDirection ? rotation : LookRotation(direction);
}

void CarModel::LoadAlgorithmsDirection(AlgorithmsDirection algorithmsDirection) {
    switch (algorithmsDirection) {
    case AlgorithmsDirection::Random: return LoadDirectionRandom();
    case AlgorithmsDirection::Straight: return LoadDirectionStraight();
    case AlgorithmsDirection::Diagonal: return LoadDirectionDiagonal();
    }
}

void CarModel::LoadDirectionRandom() {
    directionType = DirectionType(Random::Range(0, int(DirectionType::Total)));
}

void CarModel::LoadDirectionStraight() {
    // Even values are the straight ways: a draw of 3 gives 6, West.
    directionType = DirectionType(2 * Random::Range(0, 4));
}

void CarModel::LoadDirectionDiagonal() {
    // Odd values are the diagonals: a draw of 3 gives 7, Northwest.
    directionType = DirectionType(2 * Random::Range(0, 4) + 1);
}

void CarModel::SetCarDataFromTool1(Vector3 pos, int group, const Quaternion& rot,
                                   AlgorithmsDirection algorithmsDirection, const LevelCtrl& level) {
    const auto carType = CarType(Random::Range(0, int(CarType::Total)));
    LoadAlgorithmsDirection(algorithmsDirection);
    // directionType already holds the new draw here. The tunnel fields are passed back unchanged,
    // so the car keeps its place in a line.
    SetDataFromTool2(carType, directionType, pos, group, rot, level, isHideInTunnel, linkTunnelID,
                     sortInTunnel);
}

void CarModel::SetDataFromTool2(CarType carType, DirectionType directionType, Vector3 pos, int group,
                                const Quaternion& rot, const LevelCtrl& level, bool isInTunnel,
                                int linkTunnel, int sortTunnel) {
    groupCar = group;
    carColorType = level.GetColorTypeRandomInLevel(group - 1);
    carTypeService = carType;
    countService = LoadCountService();
    this->directionType = directionType;
    isHideInTunnel = isInTunnel;
    linkTunnelID = linkTunnel;
    sortInTunnel = sortTunnel;
    position = pos;
    // Has to follow the assignment of directionType, which it reads.
    LoadDirection(rot);
}

} // namespace Tovrin::Parkora
