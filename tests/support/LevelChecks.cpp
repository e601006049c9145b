/*
 * Compares the records of a running level with each other after a frame. One pass over the cars
 * gathers what they show, which is then held against the committed count, the waiting passengers
 * and the space of the other cars; the first mismatch ends the call. The standstill is timed
 * across calls, so AfterFrame has to be called all through the level.
 */
#include "support/LevelChecks.h"

#include "game/cars/CarCtrl.h"
#include "game/cars/CarManager.h"
#include "game/level/GameCtrl.h"
#include "game/level/LevelCtrl.h"
#include "game/passengers/ClientManager.h"
#include "support/Levels.h"

namespace Testing {
namespace {

using namespace Tovrin::Parkora;
using testing::AssertionFailure;

constexpr double kLongestStandstill = 3;

/// A car's collision volume on the ground.
struct Footprint {
    explicit Footprint(const CarCtrl& car) : id(car.GetIdCar()), center(car.Collider().WorldCenter()) {
        const Vector3 half = car.Collider().WorldSize() / 2.f;
        const Quaternion turn = car.Owner().Rotation();
        halves = {turn * kRight * half.x, turn * kForward * half.z};
    }

    float Reach(Vector3 axis) const {
        return std::abs(glm::dot(halves[0], axis)) + std::abs(glm::dot(halves[1], axis));
    }

    // Looks for a gap along the side directions of both boxes. The axes need no unit length, since
    // both sides of the comparison scale alike. Half widths of 0.5 and centres 0.9 apart give 0.45
    // < 0.25 + 0.25, an overlap; centres 1 apart give 0.5, which only touches.
    bool Overlaps(const Footprint& other) const {
        return std::ranges::all_of(
            std::array{halves[0], halves[1], other.halves[0], other.halves[1]}, [&](Vector3 axis) {
                return std::abs(glm::dot(center - other.center, axis)) < Reach(axis) + other.Reach(axis);
            });
    }

    int id;
    Vector3 center;
    std::array<Vector3, 2> halves;
};

/// Nothing moves, and no tap can change anything.
bool StandsStill() {
    if (GameCtrl::Instance()->State() != GameState::Playing) return false;
    const Ref<LevelCtrl> level = LevelCtrl::Instance();
    const bool takesTaps = level->CanInput() && level->CanTouch();
    // With a touch meant for a booster, an accepted tap may still change the level, even if no car
    // is free.
    if (CarManager::Instance()->IsTouchForBooster()) return !takesTaps;
    return LevelIsAtRest() && (!takesTaps || FreeCars().empty());
}

} // namespace

testing::AssertionResult LevelChecks::AfterFrame() {
    int setOff = 0;
    std::array<int, kColorCount + 1> freeSeats{};
    std::vector<Footprint> resting;
    for (const Ref<CarCtrl>& car : CarManager::Instance()->AllCars()) {
        // Judged by what the car does, not by its own record of being counted.
        const bool drivesOut = car->IsMoving() && car->HasPhysic();
        // A car counts from setting off until it has departed; one that has left but stands still
        // counts through HasLeft.
        setOff += (drivesOut || car->HasLeft()) && !car->HasDeparted();
        freeSeats.at(car->GroupCarColor()) += car->FreeSeats();
        if (car->Owner().IsActive() && !car->IsMoving() && !car->HasLeft()) resting.emplace_back(*car);
    }

    if (const int counted = LevelCtrl::Instance()->CurrentIndexTouch(); counted != setOff)
        return AssertionFailure() << counted << " cars are counted as committed, but " << setOff
                                  << " have set off";

    const std::vector<int> waiting = ClientManager::Instance()->GroupsYetToBoard();
    if (std::ssize(waiting) != ClientManager::Instance()->CurrenCountClientRemaining())
        return AssertionFailure() << "the sign does not show the " << waiting.size() << " passengers left";
    for (int group = 1; group <= kColorCount; ++group)
        if (const auto passengers = std::ranges::count(waiting, group); passengers != freeSeats[group])
            return AssertionFailure() << "group " << group << " has " << passengers << " passengers for "
                                      << freeSeats[group] << " seats";

    for (auto a = resting.begin(); a != resting.end(); ++a)
        for (auto b = a + 1; b != resting.end(); ++b)
            if (a->Overlaps(*b))
                return AssertionFailure() << "cars " << a->id << " and " << b->id << " overlap";

    // The first still frame sets the time and later ones keep it; one frame that is not still
    // clears it. Still from 10.0 on, the check passes at 13.0 and fails at 13.1.
    stuckSince = StandsStill() ? std::optional(stuckSince.value_or(Time::Now())) : std::nullopt;
    if (stuckSince && Time::Now() - *stuckSince > kLongestStandstill)
        return AssertionFailure() << "the level is stuck";
    return testing::AssertionSuccess();
}

} // namespace Testing
