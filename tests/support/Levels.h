#pragma once

#include "support/GameFixture.h"

/// Small levels for tests, and a player for any level.
namespace Testing {

struct TestCar {
    int group = 1;
    int seats = 4;
    float x = 0;
    float z = 0;
    /// The record's direction. The car drives the opposite way: "South" is towards the slots.
    std::string direction = "South";
    int tunnel = 0;
    int order = 0;
};

/// A level's record. Without a `queue`, the passengers come in the order of the cars. Each
/// tunnel is placed so that the first car of its line stands at its mouth.
Json LevelOf(const std::vector<TestCar>& cars, std::vector<int> queue = {});

/// Makes `levels` the whole level table, with no tutorial.
void WriteLevels(EngineFixture& engine, const std::vector<Json>& levels);

/// Taps a car by its id, where the driver says that it is.
void TapCar(GameFixture& game, int id);

/// Runs until no car moves, nobody is on the way to one, no full car waits and no booster is busy.
void SettleLevel(GameFixture& game);

/// Whether the level is in that state now.
bool LevelIsAtRest();

/// The cars of the car park that would get out if they were tapped now.
std::vector<int> FreeCars();

} // namespace Testing
