/*
 * Reads the level records, checks whether a level can be played, and picks the record for a level
 * number. Reading accepts unfinished levels; LevelFault is the separate check, and it returns the
 * first problem it meets. It goes from cars to tunnels to passengers, and the later checks rely on
 * what the earlier ones have established.
 */
#include "game/data/LevelData.h"

#include "game/data/GameData.h"
#include "player/UserData.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Tovrin::Parkora {
namespace {

using Fault = std::optional<std::string>;

bool IsRotation(const Quaternion& rotation) {
    // A NaN makes the comparison false, so a rotation that is not finite fails here as well as one
    // that is not of unit length.
    return std::abs(glm::length(rotation) - 1) < 0.01f;
}

Fault CarFault(const LevelInfo& level, const CarModel& car) {
    if (car.groupCar < 1 || car.groupCar > level.groupColorInLevel)
        return fmt::format("has the colour group {}, which is out of range", car.groupCar);
    if (!IsFinite(car.position)) return "has a position that is not finite";
    if (!IsRotation(car.Facing()) || std::abs(car.direction.y) > 0.01f) return "does not stand level";
    // Once this holds for all cars, no hidden car can be missed by the tunnel checks, which look
    // only at ids from 1 to the size of the list.
    if (car.isHideInTunnel && (car.linkTunnelID < 1 || car.linkTunnelID > std::ssize(level.tunnelDatas)))
        return fmt::format("is in the line of tunnel {}, which does not exist", car.linkTunnelID);
    return std::nullopt;
}

// The id counts from 1 and must lie within tunnelDatas, as LevelFault's loop ensures. A tunnel
// without cars fails too, since one car must stand in place 1.
Fault TunnelFault(const LevelInfo& level, int id) {
    const ObstacleData& tunnel = level.tunnelDatas[id - 1];
    if (tunnel.obstacleID != id) return fmt::format("has the id {}", tunnel.obstacleID);
    if (!IsFinite(tunnel.position) || !IsRotation(tunnel.rotate)) return "has a placement that is not finite";

    // Hidden cars come out in the order of the list, after the one that stands outside.
    int outside = 0;
    int hidden = 0;
    for (const CarModel& car : level.carModels) {
        if (!car.isHideInTunnel || car.linkTunnelID != id) continue;
        if (car.sortInTunnel == 1)
            ++outside;
        else if (car.sortInTunnel != ++hidden + 1)
            return fmt::format("has a broken line: place {} where {} is due", car.sortInTunnel, hidden + 1);
    }
    if (outside != 1) return fmt::format("has a broken line: {} cars in place 1", outside);
    return std::nullopt;
}

Fault PassengerFault(const LevelInfo& level) {
    for (const ClientModel& client : level.clientModels)
        if (client.groupColor < 1 || client.groupColor > level.groupColorInLevel)
            return fmt::format("a passenger has the colour group {}, which is out of range",
                               client.groupColor);

    // Seats and passengers must match exactly in each group: a Slot4 and a Slot6 in group 2 call
    // for 10 passengers of group 2.
    for (int group = 1; group <= level.groupColorInLevel; ++group) {
        int seats = 0;
        for (const CarModel& car : level.carModels)
            if (car.groupCar == group) seats += car.countService;
        const auto passengers = std::ranges::count(level.clientModels, group, &ClientModel::groupColor);
        if (passengers != seats)
            return fmt::format("colour group {} has {} passengers for {} seats", group, passengers, seats);
    }
    return std::nullopt;
}

} // namespace

TexturePtr ClientModel::GetColor(ColorType color) {
    // Stops Total before the lookup, which would log an error and give the last paint instead of
    // nothing.
    return color >= ColorType::Total ? nullptr : GameData::Instance()->CarSkinData.GetTexture(int(color));
}

void ClientGroup::Read(const JsonField& json) {
    json["startGroup"].Require(startGroup);
    json["endGroup"].Require(endGroup);
    json["groupColorRandom"].Require(groupColorRandom);
}

void ObstacleData::Read(const JsonField& json) {
    json["obstacleID"].Require(obstacleID);
    json["position"].Require(position);
    json["rotate"].Optional(rotate);
}

void LevelInfo::Read(const JsonField& json) {
    json["groupColorInLevel"].Require(groupColorInLevel);
    json["isHardLevel"].Optional(isHardLevel);
    json["carModels"].Optional(carModels);
    json["tunnelDatas"].Optional(tunnelDatas);
    json["clientModels"].Optional(clientModels);
    json["clientGroups"].Optional(clientGroups);
}

int LevelInfo::CountClientLevel() const {
    int seats = 0;
    for (const CarModel& car : carModels)
        seats += car.countService;
    return seats;
}

Vector3 LevelInfo::GetTutPosition(int carIdx) const {
    if (carIdx < 0 || carIdx >= std::ssize(carModels)) return {};
    // The limit is the one in CarParkScale, which enlarges the car park up to level 6. For a car
    // at x = 3 the result is x = 0.5 on level 6 and x = 1.5 on level 7.
    return carModels[carIdx].position + Vector3(UserData::CurrentLevel() < 7 ? -2.5f : -1.5f, 1, -0.5f);
}

std::optional<std::string> LevelFault(const LevelInfo& level) {
    if (!level.IsValid()) return "it has no cars";
    // A count below 1 needs no test of its own, because then no car's group can be in range.
    if (level.groupColorInLevel > kColorCount)
        return fmt::format("it asks for {} colours, and there are only nine", level.groupColorInLevel);
    for (std::size_t id = 0; id < level.carModels.size(); ++id)
        if (const Fault fault = CarFault(level, level.carModels[id]))
            return fmt::format("car {} {}", id, *fault);
    for (int id = 1; id <= std::ssize(level.tunnelDatas); ++id)
        if (const Fault fault = TunnelFault(level, id)) return fmt::format("tunnel {} {}", id, *fault);
    return PassengerFault(level);
}

void LevelData::Read(const JsonField& json) {
    json["MaxTutLevel"].Optional(MaxTutLevel);
    // GetLevel starts its wrap from this value, and a 0 could lead it to index -1.
    if (MaxTutLevel < 1) json["MaxTutLevel"].Fail("must be 1 or more");
    AHardData::Read(json);
}

// The reference points into the table, so changes made through it stay in the record. With an
// empty table every call shares the same spare record.
LevelInfo& LevelData::GetLevel(int index) {
    const int count = MaxLevel();
    if (count == 0) return none;
    int level = std::max(index, 1);
    // With 20 records and MaxTutLevel 8, level 21 gives 8 + 1 = 9, and level 35 gives 8 + min(15,
    // 12) = 20. The min keeps the result within the table, even when MaxTutLevel is larger than
    // the count.
    if (level > count) level = MaxTutLevel + std::min(level % count, count - MaxTutLevel);
    return data[level - 1];
}

} // namespace Tovrin::Parkora
