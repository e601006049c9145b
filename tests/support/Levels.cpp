/*
 * Builds level records from a few cars, puts them in place of the asset tables, and judges when a
 * level has come to rest. A test writes its levels before the game reads them, then launches and
 * taps cars, settling in between. LevelIsAtRest and FreeCars read the live managers, so these must
 * exist by then.
 */
#include "support/Levels.h"

#include "game/cars/CarCtrl.h"
#include "game/cars/CarManager.h"
#include "game/data/Geometry.h"
#include "game/level/LevelCtrl.h"
#include "game/parking/SlotParkingManager.h"
#include "game/passengers/ClientManager.h"

namespace Testing {

using namespace Tovrin::Parkora;

Json LevelOf(const std::vector<TestCar>& cars, std::vector<int> queue) {
    Json level{{"carModels", Json::array()}, {"tunnelDatas", Json::array()}};
    // Noted before the loop, which fills the queue itself: a car of 4 seats in group 1 and one of
    // 6 in group 2 give four 1s, then six 2s.
    const bool inCarOrder = queue.empty();
    int groups = 0;
    for (const TestCar& car : cars) {
        const Json record{{"carTypeService", "Slot" + std::to_string(car.seats)},
                          {"directionType", car.direction},
                          {"groupCar", car.group},
                          {"position", {car.x, 0, car.z}},
                          {"isHideInTunnel", car.tunnel > 0},
                          {"linkTunnelID", car.tunnel},
                          {"sortInTunnel", car.order}};
        level["carModels"].push_back(record);
        groups = std::max(groups, car.group);
        if (inCarOrder) queue.insert(queue.end(), car.seats, car.group);
        if (car.order != 1) continue;

        // The record goes through the game's own parsing, so the tunnel turns as the car will,
        // with no second table of directions here.
        const Quaternion turn = JsonField::Parse(record.dump(), "test").As<CarModel>().Facing();
        const Vector3 place = Vector3(car.x, 0, car.z) - turn * Geometry::kTunnelMouth;
        level["tunnelDatas"].push_back({{"obstacleID", car.tunnel},
                                        {"position", {place.x, 0, place.z}},
                                        {"rotate", {turn.x, turn.y, turn.z, turn.w}}});
    }
    level["groupColorInLevel"] = groups;
    level["clientModels"] = queue;
    return level;
}

void WriteLevels(EngineFixture& engine, const std::vector<Json>& levels) {
    engine.WriteAsset("GameData/LevelData.json", Json{{"data", levels}}.dump());
    engine.WriteAsset("GameData/TutorialData.json", R"({"data": []})");
}

void TapCar(GameFixture& game, int id) {
    game.TapAt(game.State()["cars"].at(id)["screen"]);
}

bool LevelIsAtRest() {
    const Ref<LevelCtrl> level = LevelCtrl::Instance();
    const Ref<SlotParkingManager> slots = SlotParkingManager::Instance();
    const Ref<ClientManager> queue = ClientManager::Instance();
    // Each committed car must have reached a slot: two committed with one parked means that one is
    // still on its way. Pending calls count as unrest too, though nothing moves yet.
    return level->IsPlayLevel() && !level->UsesingBooster() && !level->HasCall("SetPlayBooster") &&
           queue->ClientCtrlMoveCar().empty() &&
           level->CurrentIndexTouch() == std::ssize(slots->CarInSlotParking()) &&
           std::ranges::none_of(CarManager::Instance()->CarCtrls(), [](const Ref<CarCtrl>& car) {
               return car->IsMoving() || car->HasCall("MoveToInit");
           });
}

void SettleLevel(GameFixture& game) {
    EXPECT_TRUE(game.RunUntil([] { return LevelCtrl::Initialized() && LevelIsAtRest(); })) << game.State();
}

std::vector<int> FreeCars() {
    std::vector<int> free;
    for (const Ref<CarCtrl>& car : CarManager::Instance()->CarCtrls()) {
        const BoxCollider& box = car->Collider();
        const Node& node = car->Owner();
        if (!node.IsActive() || car->IsMoving()) continue;
        // Casts the car's own box the way it drives, against its forward. Only a car blocks; a hit
        // on anything else leaves it free.
        const auto hit =
            Physics::BoxCast(box.WorldCenter(), box.WorldSize() / 2.f, node.Rotation(), -node.Forward(), 30);
        if (!hit || !hit->collider->Owner().Get<CarCtrl>()) free.push_back(car->GetIdCar());
    }
    return free;
}

} // namespace Testing
