/*
 * Moves a level between its record and an editable scene. InitData gives the record's cars places
 * on a grid and random colour groups, GenLevel builds nodes from the record, and SaveData reads
 * the nodes back into it. GenColorClient needs no scene: it gives the passengers colours that
 * match the seats of the record's cars. These steps share the record numbered `levelGen` in
 * GameData, and refuse by exception what does not fit.
 */
#include "levels/LevelTool.h"

#include "game/LevelScene.h"
#include "game/cars/CarCtrl.h"
#include "game/data/GameData.h"
#include "game/level/LevelCtrl.h"
#include "game/tunnels/TunnelCtrl.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace Tovrin::Parkora {
namespace {

constexpr float kGridSpacing = 3;
constexpr int kFurtherDraws = 100;

template <class... Arguments>
[[noreturn]] void Refuse(fmt::format_string<Arguments...> text, Arguments&&... arguments) {
    throw std::runtime_error(fmt::format(text, std::forward<Arguments>(arguments)...));
}

/// The seats of a level that no passenger has been given yet.
class SeatPool {
public:
    // Keeps two books: a list with one entry for each seat, and a count for each group from 1 to
    // groupColorInLevel. A car of another group adds to the list only, so its seats can be given
    // out by TakeLast but not drawn by a range.
    explicit SeatPool(const LevelInfo& level) {
        for (const CarModel& car : level.carModels) {
            leftovers.insert(leftovers.end(), std::size_t(car.countService), car.groupCar);
            if (car.groupCar >= 1 && car.groupCar <= level.groupColorInLevel)
                remaining[car.groupCar] += car.countService;
        }
    }

    bool Knows(int group) const { return remaining.contains(group); }
    bool Has(int group) const { return remaining.at(group) >= 1; }
    bool IsEmpty() const { return leftovers.empty(); }

    // With no seat left the count still goes below zero, but the list keeps its entries. A
    // passenger who came with that colour thus leaves a seat of another group over, which
    // GenColorClient notices at its end.
    void Take(int group) {
        if (Has(group)) leftovers.erase(std::ranges::find(leftovers, group));
        --remaining[group];
    }

    // The list must not be empty. The count is not lowered, so Has and Take can no longer be
    // relied on after this: deal the ranges first.
    int TakeLast() {
        const int group = leftovers.back();
        leftovers.pop_back();
        return group;
    }

private:
    std::vector<int> leftovers;
    std::map<int, int> remaining;
};

void DealRange(const ClientGroup& range, SeatPool& seats, std::vector<ClientModel>& clients) {
    if (range.startGroup < 0 || range.endGroup < range.startGroup || range.endGroup > std::ssize(clients))
        Refuse("The range from {} to {} lies outside the {} passengers", range.startGroup, range.endGroup,
               clients.size());
    const std::vector<int>& allowed = range.groupColorRandom;
    if (allowed.empty()) Refuse("The range from {} to {} names no colour", range.startGroup, range.endGroup);
    for (const int group : allowed)
        if (!seats.Knows(group)) Refuse("A range names the colour group {}, which no car has", group);

    const auto draw = [&] { return allowed[Random::Range(0, int(allowed.size()))]; };
    // The end is excluded: a range from 0 to 3 deals to passengers 0, 1 and 2.
    for (int index = range.startGroup; index < range.endGroup; ++index) {
        int key = draw();
        // After 101 draws without a free seat the passenger keeps the colour they had, and a 0 is
        // left for GenColorClient to fill from the remaining seats.
        for (int attempt = 0; attempt < kFurtherDraws && !seats.Has(key); ++attempt)
            key = draw();
        if (seats.Has(key)) clients[index].groupColor = key;
        seats.Take(key);
    }
}

} // namespace

std::vector<Vector3> Sort::SortFull(int width, int height) {
    std::vector<Vector3> points;
    // The grid is shifted by half its size: 2 by 1 gives (-3, -1.5) and (0, -1.5) in x and z, and
    // the second is sorted first, as the nearer to the origin. Points equally far away keep the
    // order of these loops.
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j)
            points.push_back(Vector3(float(i) - float(width) / 2, 0, float(j) - float(height) / 2) *
                             kGridSpacing);
    std::ranges::stable_sort(points, {}, [](const Vector3& point) { return glm::dot(point, point); });
    return points;
}

void LevelTool::BuildScene(Node& scene) {
    BuildLevel(scene);
    scene.AddChild("LevelTool")
        .Add<LevelTool>(Template("Car", CarCtrl::Build), Template("Tunnel", TunnelCtrl::Build));
}

LevelInfo& LevelTool::Record() const {
    return GameData::Instance()->LevelData.GetLevel(levelGen);
}

void LevelTool::InitData() {
    LevelInfo& record = Record();
    const std::vector<Vector3> positions = Sort::SortFull(with, heigt);
    if (positions.size() < record.carModels.size())
        Refuse("A grid of {} by {} is too small for {} cars", with, heigt, record.carModels.size());
    if (record.groupColorInLevel < 1 || record.groupColorInLevel > kColorCount)
        Refuse("groupColorInLevel must be from 1 to {}", kColorCount);

    LevelCtrl& level = *LevelCtrl::Instance();
    level.LoadRandomColorInLevelForTool(levelGen);
    for (std::size_t i = 0; i < record.carModels.size(); ++i) {
        const int group = Random::Range(1, record.groupColorInLevel + 1);
        record.carModels[i].SetCarDataFromTool1(positions[i], group, Euler(0, 0, 0), sortDirection, level);
    }
    for (int k = 0; k < std::ssize(record.tunnelDatas); ++k)
        record.tunnelDatas[k].SetCarDataFromTool1({}, k + 1);
    Logs::LogError("SUCCESS SETUP LEVEL");
}

void LevelTool::GenLevel() {
    LevelCtrl::Instance()->LoadRandomColorInLevelForTool(levelGen);
    // Cars are numbered from 0 and tunnels from 1, as in InitData. Nothing is cleared first: a
    // second run without RemoveLevel doubles the cars, and SaveData then refuses the counts.
    for (int id = 0; id < std::ssize(Record().carModels); ++id)
        prefabCar.Instantiate(&Owner()).Get<CarCtrl>()->OnInit(id, levelGen, false);
    for (int i = 0; i < std::ssize(Record().tunnelDatas); ++i)
        prefabTunnel.Instantiate(&Owner()).Get<TunnelCtrl>()->OnInit(true, i + 1);
    Logs::LogError("SUCCESS GEN LEVEL");
}

void LevelTool::SaveData() {
    LevelInfo& record = Record();
    const std::vector<CarCtrl*> cars = Scenes::FindAll<CarCtrl>();
    const std::vector<TunnelCtrl*> tunnels = Scenes::FindAll<TunnelCtrl>();
    if (cars.size() != record.carModels.size() || tunnels.size() != record.tunnelDatas.size())
        Refuse("The scene has {} cars and {} tunnels, but the record {} and {}", cars.size(), tunnels.size(),
               record.carModels.size(), record.tunnelDatas.size());

    for (std::size_t k = 0; k < cars.size(); ++k) {
        // Pairs by place in the search, so the order of FindAll decides which record a car gets,
        // and with it the number that a tutorial's `carTouch` refers to.
        const CarCtrl& car = *cars[k];
        record.carModels[k].SetDataFromTool2(car.CarType(), car.DirectionType(), car.Owner().Position(),
                                             car.GroupCarColor(), car.Owner().Rotation(),
                                             *LevelCtrl::Instance(), car.IsHideInTunnel(), car.LinkTunnelID(),
                                             car.SortInTunnel());
    }
    for (std::size_t k = 0; k < tunnels.size(); ++k) {
        const Node& node = tunnels[k]->Owner();
        record.tunnelDatas[k].SetCarDataFromTool2(node.Position(), tunnels[k]->TunnelID(), node.Rotation());
    }
    Logs::LogError("SUCCESS SAVE COMFIRM  LEVEL");
}

void LevelTool::RemoveLevel() {
    // Destruction waits for the end of the frame; what is switched off is out of the scene at once.
    const auto remove = [](const auto& components) {
        for (Component* component : components) {
            component->Owner().SetActive(false);
            component->Owner().Destroy();
        }
    };
    remove(Scenes::FindAll<CarCtrl>());
    remove(Scenes::FindAll<TunnelCtrl>());
    // Cars and tunnels stay in the record, so GenLevel can build them again; passengers and ranges
    // are gone.
    Record().clientModels.clear();
    Record().clientGroups.clear();
    Logs::LogError("SUCCESS REMOVE LEVEL");
}

void LevelTool::AmountClient() const {
    Logs::LogError("Passenger Amount : " + std::to_string(Record().CountClientLevel()));
}

void LevelTool::GenColorClient() {
    LevelInfo& record = Record();
    // Works on a copy, so a refusal leaves the record's passengers as they were.
    std::vector<ClientModel> clients = record.clientModels;
    const int seatCount = record.CountClientLevel();
    if (std::ssize(clients) > seatCount)
        Refuse("There are {} passengers for {} seats", clients.size(), seatCount);
    clients.resize(std::size_t(seatCount));

    SeatPool seats(record);
    // Passengers with a colour take their seats first, so that the ranges deal from what is left.
    for (const ClientModel& client : clients)
        if (seats.Knows(client.groupColor)) seats.Take(client.groupColor);
    for (const ClientGroup& range : record.clientGroups)
        DealRange(range, seats, clients);
    // Take two seats each of groups 1 and 2, no ranges, and three passengers who come with 1. The
    // fourth gets a 2, one seat of 2 stays over, and the check below refuses.
    for (ClientModel& client : clients)
        if (client.groupColor == 0 && !seats.IsEmpty()) client.groupColor = seats.TakeLast();

    // Passengers who came with a group can have taken more than their share, or have been dealt a second.
    if (!seats.IsEmpty() || std::ranges::count(clients, 0, &ClientModel::groupColor) > 0)
        Refuse("The passengers who already have a colour do not fit the seats and ranges: set them to 0");
    record.clientModels = std::move(clients);
    Logs::LogError("SUCCESS GEN CLIENT LEVEL");
}

} // namespace Tovrin::Parkora
