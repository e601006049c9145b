/*
 * Answers the state command with a JSON picture of the game. DescribeState always gives the scene
 * and the player's level, coins and keys, and adds the level's progress and cars only while a
 * LevelCtrl exists. Each car is described by its counters, its place in the world and the screen
 * point at which it can be tapped.
 */
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "game/cars/CarCtrl.h"
#include "game/cars/CarManager.h"
#include "game/level/GameCtrl.h"
#include "game/level/LevelCtrl.h"
#include "game/parking/SlotParkingManager.h"
#include "game/passengers/ClientManager.h"
#include "player/UserData.h"
#include "support/Driver.h"

namespace Testing {
namespace {

using namespace Tovrin::Parkora;

// The order of the tests matters. A departed car is ruled out first, so that an inactive one left
// over can only be waiting in a tunnel, and movement is ruled out before a committed car counts as
// standing in its slot.
const char* WhereIs(const CarCtrl& car) {
    if (car.HasDeparted()) return "gone";
    if (!car.Owner().IsActive()) return "tunnel";
    if (car.IsMoving() || (car.UsePriority() && !car.IsMoveForBooster())) return "moving";
    return car.IsCommitted() ? "slot" : "lot";
}

Json Describe(const CarCtrl& car) {
    const Node& node = car.Owner();
    const BoxCollider& box = car.Collider();
    const bool hidden = !node.IsActive() && !car.HasDeparted();
    // A car still hidden is reported where it will start: its box is shifted by the way from its
    // present position to StartPos.
    const Vector3 center = box.WorldCenter() + (hidden ? car.StartPos() - node.Position() : Vector3());
    const Vector3 size = box.WorldSize();
    // Cars drive against their node's forward axis, so the sign is turned.
    const Vector3 heading = -node.Forward();
    // No neighbour can hide the middle of a car's roof.
    const Vector3 onScreen = Camera::Main()->WorldToScreenPoint(center + kUp * (size.y / 2));

    // Camera points count y from the bottom and the answer counts it from the top: on a screen
    // 2400 high, 400 becomes 2000.
    return {{"id", car.GetIdCar()},
            {"group", car.GroupCarColor()},
            {"seats", car.CountService()},
            {"claimed", car.CurrentCountService()},
            {"where", WhereIs(car)},
            {"tunnel", car.IsHideInTunnel() ? car.LinkTunnelID() : 0},
            {"order", car.IsHideInTunnel() ? car.SortInTunnel() : 0},
            {"x", center.x},
            {"z", center.z},
            {"heading", {heading.x, heading.z}},
            {"width", size.x},
            {"length", size.z},
            {"screen", {std::lround(onScreen.x), std::lround(Screen::Size().y - onScreen.y)}}};
}

void DescribeLevel(Json& state) {
    // Both tables are indexed by the enum's number, so their order has to follow the enums.
    constexpr const char* kStates[]{"None", "Playing", "Pause", "EndGame"};
    constexpr const char* kOutcomes[]{"None", "Win", "Lose"};
    state["state"] = kStates[int(GameCtrl::Instance()->State())];
    state["outcome"] = kOutcomes[int(GameCtrl::Instance()->EndGameState())];
    state["busy"] = LevelCtrl::Instance()->UsesingBooster();
    state["committed"] = LevelCtrl::Instance()->CurrentIndexTouch();
    state["usableSlots"] = SlotParkingManager::Instance()->GetUseSlotParkingCount();
    state["passengersLeft"] = ClientManager::Instance()->CurrenCountClientRemaining();
    state["queue"] = ClientManager::Instance()->GroupsYetToBoard();
    state["cars"] = Json::array();
    for (const Ref<CarCtrl>& car : CarManager::Instance()->AllCars())
        state["cars"].push_back(Describe(*car));
}

} // namespace

Json DescribeState() {
    Json state{{"scene", Scenes::ActiveIndex()},
               {"level", UserData::CurrentLevel()},
               {"coins", UserData::CurrentCoin()},
               {"keys", UserData::CurrentKey()}};
    if (LevelCtrl::Initialized()) DescribeLevel(state);
    return state;
}

} // namespace Testing
