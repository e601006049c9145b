/*
 * Writes level, tutorial and reward tables as JSON text with a fixed layout. A Text overload turns
 * a car, tunnel or row into one line, List gathers such lines, and Block puts them between
 * brackets and indents them. Blocks nest: a list becomes the value of a Member, which is again an
 * item of a larger Block, up to File, which adds the final line break.
 */
#include "levels/LevelText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Tovrin::Parkora::Levels {
namespace {

constexpr std::size_t kPassengersPerLine = 30;

using Lines = std::vector<std::string>;

/// Rounded, so that a trip through the scene changes no digit. Adding 0 rids it of "-0".
double Rounded(float value, double steps) {
    // Works in double: 0.1f is slightly more than 0.1, but times 1000 it rounds to 100 and comes
    // out as 0.1.
    return std::round(value * steps) / steps + 0.0;
}

std::string Text(Vector3 v) {
    constexpr double kSteps = 1e3;
    return fmt::format("[{}, {}, {}]", Rounded(v.x, kSteps), Rounded(v.y, kSteps), Rounded(v.z, kSteps));
}

std::string Text(const Quaternion& q) {
    constexpr double kSteps = 1e5;
    return fmt::format("[{}, {}, {}, {}]", Rounded(q.x, kSteps), Rounded(q.y, kSteps), Rounded(q.z, kSteps),
                       Rounded(q.w, kSteps));
}

/// `carColorType` is left out: the game ignores it, and a new draw would change every line.
std::string Text(const CarModel& car) {
    std::string text =
        fmt::format(R"({{"carTypeService": "{}", "directionType": "{}", "position": {}, "groupCar": {})",
                    kCarTypeNames.at(std::size_t(car.carTypeService)),
                    kDirectionTypeNames.at(std::size_t(car.directionType)), Text(car.position), car.groupCar);
    // The rotation is written for AnyDirection alone, and the tunnel link for hidden cars alone;
    // what these fields hold otherwise does not reach the text.
    if (car.directionType == DirectionType::AnyDirection) text += R"(, "rotation": )" + Text(car.rotation);
    if (car.isHideInTunnel)
        text += fmt::format(R"(, "isHideInTunnel": true, "linkTunnelID": {}, "sortInTunnel": {})",
                            car.linkTunnelID, car.sortInTunnel);
    return text + "}";
}

std::string Text(const ObstacleData& tunnel) {
    return fmt::format(R"({{"obstacleID": {}, "position": {}, "rotate": {}}})", tunnel.obstacleID,
                       Text(tunnel.position), Text(tunnel.rotate));
}

std::string Text(const ClientGroup& range) {
    return fmt::format(R"({{"startGroup": {}, "endGroup": {}, "groupColorRandom": [{}]}})", range.startGroup,
                       range.endGroup, fmt::join(range.groupColorRandom, ", "));
}

std::string Text(const TutorialInfor& row) {
    // The JSON library quotes the text and escapes its line breaks, which Block would otherwise
    // indent.
    return fmt::format(R"({{"level": {}, "carTouch": {}, "decs": {}}})", row.level, row.carTouch,
                       nlohmann::json(row.decs).dump());
}

std::string Text(const LevelViewInfo& row) {
    return fmt::format(R"({{"coinReward": {}}})", row.coinReward);
}

/// The items between a pair of brackets, each on lines of its own and indented.
std::string Block(std::string_view brackets, const Lines& items) {
    if (items.empty()) return std::string(brackets);
    std::string text(1, brackets[0]);
    // Indents the line breaks inside the items too, so depth adds up: a car passes through four
    // blocks in the level table and ends eight spaces in. The closing bracket is added afterwards,
    // and so lines up with the line that opened it.
    for (const char c : fmt::format("\n{}", fmt::join(items, ",\n")))
        text += c == '\n' ? "\n  " : std::string(1, c);
    return text + '\n' + brackets[1];
}

// The value goes in as it is, so it must print as valid JSON, as numbers and booleans do; a string
// must already be JSON text.
std::string Member(std::string_view name, const auto& value) {
    return fmt::format(R"("{}": {})", name, value);
}

std::string List(const auto& records) {
    Lines lines;
    for (const auto& record : records)
        lines.push_back(Text(record));
    return Block("[]", lines);
}

std::string Passengers(const std::vector<ClientModel>& clients) {
    Lines lines;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        // Block puts the commas between lines, so a line's first number gets none: 65 passengers
        // give lines of 30, 30 and 5.
        if (i % kPassengersPerLine == 0)
            lines.emplace_back();
        else
            lines.back() += ", ";
        lines.back() += std::to_string(clients[i].groupColor);
    }
    return Block("[]", lines);
}

Lines Members(const LevelInfo& level) {
    return {Member("groupColorInLevel", level.groupColorInLevel),
            Member("isHardLevel", level.isHardLevel),
            Member("carModels", List(level.carModels)),
            Member("tunnelDatas", List(level.tunnelDatas)),
            Member("clientGroups", List(level.clientGroups)),
            Member("clientModels", Passengers(level.clientModels))};
}

std::string File(const Lines& members) {
    return Block("{}", members) + '\n';
}

} // namespace

std::string ToText(const LevelInfo& level) {
    return File(Members(level));
}

std::string ToText(const LevelData& levels) {
    Lines records;
    for (const LevelInfo& level : levels.data) {
        // The game does not read the number: it tells the reader of a diff where they are.
        Lines members = Members(level);
        // The size is read before this record is added, so the first level gets 1.
        members.insert(members.begin(), Member("level", records.size() + 1));
        records.push_back(Block("{}", members));
    }
    return File({Member("MaxTutLevel", levels.MaxTutLevel), Member("data", Block("[]", records))});
}

std::string ToText(const TutorialData& tutorials) {
    return File({Member("data", List(tutorials.data))});
}

std::string ToText(const LevelDataView& rewards) {
    return File({Member("levelViewInfos", List(rewards.levelViewInfos))});
}

} // namespace Tovrin::Parkora::Levels
