/*
 * Judges whether a level record can be played, and returns its faults as sentences. CheckLevel
 * first tests the bare record and goes no further if that fails; then it builds a Lot, tests its
 * geometry with LayoutFaults and plays its puzzle with the fair and the careless player. The same
 * record is laid out a second time if its scale differs when it comes round again. LayoutFaults
 * relies on Predecessors to forgive a graze with a car that is sure to be gone.
 */
#include "levels/Check.h"

#include "art/Props.h"
#include "game/data/Geometry.h"
#include "levels/Players.h"

#include <fmt/core.h>

#include <algorithm>

namespace Tovrin::Parkora::Levels {
namespace {

using namespace Geometry;

// A tunnel is a building at the rim: it may stand on the kerb, as long as the lanes stay clear.
constexpr float kKerb = 0.35f;
// The camera looks down at 50 degrees, so a thing hides this much ground behind it per unit of height.
constexpr float kHiddenPerHeight = 0.84f;

bool IsInLot(const Box& box, float slack) {
    return std::ranges::all_of(box.Corners(), [&](Vector2 corner) {
        return std::abs(corner.x) <= kLotHalfWidth + slack && corner.y >= kLotBottom - slack &&
               corner.y <= kLotTop + slack;
    });
}

/// Cars are equally high, so only a tunnel can cover the middle of a roof.
bool Hides(const Box& tunnel, const Footprint& car) {
    // Only the height above the car's roof hides anything. The box has no width, so the sweep is a
    // line from the middle of the roof towards lower z: with a rise of 2 it is 1.68 long, and the
    // car counts as hidden if the tunnel stands on that line.
    const float rise = Art::kTunnelSize.y * kTunnelScale - Art::kCarHeight * car.scale;
    return tunnel.Overlaps(Box{car.body.center, {0, -1}}.Swept(std::max(0.f, rise) * kHiddenPerHeight));
}

/// For each car, those that are sure to have left by the time that nothing plainly blocks it.
std::vector<CarSet> Predecessors(const Lot& lot) {
    const CarSet atStart = Position(lot.puzzle).Standing();
    const int count = int(lot.cars.size());
    std::vector<CarSet> before(lot.cars.size());
    for (int car = 0; car < count; ++car) {
        ForEach(lot.puzzle.cars[car].blockers & atStart, [&](int other) {
            if (Meet(lot.cars[car], lot.cars[other]) == Encounter::Blocked) before[car] |= Only(other);
        });
        if (const int next = lot.puzzle.cars[car].releases; next != kNoCar) before[next] |= Only(car);
    }
    // Carries the order through chains: with before[1] = {0} and before[2] = {1}, the pass for car
    // 1 makes before[2] = {0, 1}. `via` must be the outer loop, or a single pass could miss longer
    // chains.
    for (int via = 0; via < count; ++via)
        for (CarSet& cars : before)
            if (cars & Only(via)) cars |= before[via];
    return before;
}

std::optional<std::string> RecordFault(const LevelInfo& info, const TutorialInfor& tutorial) {
    if (const auto fault = LevelFault(info)) return fault;
    if (std::ssize(info.carModels) > kMaxCars) return fmt::format("it has more than {} cars", kMaxCars);
    if (!tutorial.IsNull() && (tutorial.carTouch < 0 || tutorial.carTouch >= std::ssize(info.carModels)))
        return fmt::format("its tutorial asks for car {}, which does not exist", tutorial.carTouch);
    return std::nullopt;
}

} // namespace

Faults LayoutFaults(const Lot& lot) {
    Faults faults;
    const auto refuse = [&](bool isWrong, std::string_view text, int a, int b = 0) {
        if (isWrong) faults.push_back(fmt::format(fmt::runtime(text), a, b));
    };
    const std::vector<CarSet> gone = Predecessors(lot);

    for (int a = 0; a < std::ssize(lot.cars); ++a) {
        const Footprint& car = lot.cars[a];
        const std::vector<Box> lanes = car.Lanes();
        const auto isInLane = [&](const Box& box) {
            return std::ranges::any_of(lanes, [&](const Box& lane) { return lane.Overlaps(box); });
        };
        refuse(!IsInLot(car.body, 0), "car {} sticks out of the car park", a);
        for (int b = 0; b < std::ssize(lot.cars); ++b) {
            if (!lot.Coexist(a, b)) continue;
            const Footprint& other = lot.cars[b];
            // Overlap is the same both ways and is reported once, for a < b; grazes and lanes
            // depend on who drives, so both orders are tried.
            refuse(a < b && car.body.Overlaps(other.body), "cars {} and {} overlap", a, b);
            refuse(!(gone[a] & Only(b)) && Meet(car, other) == Encounter::Graze, "car {} grazes car {}", a,
                   b);
            refuse(isInLane(other.body), "the edge lane of car {} crosses car {}", a, b);
        }
        for (int id = 1; id <= std::ssize(lot.tunnels); ++id) {
            const Box& tunnel = lot.tunnels[id - 1];
            // A car leaves through the mouth of its own tunnel, so this one crossing is allowed,
            // provided that it faces the tunnel's way to within about 8 degrees. Tunnel numbers
            // start at 1, hence the `id - 1`.
            const bool rollsOut = lot.tunnelOf[a] == id && glm::dot(car.body.heading, tunnel.heading) > 0.99f;
            refuse(!rollsOut && car.WayOut().Overlaps(tunnel), "the way out of car {} crosses tunnel {}", a,
                   id);
            refuse(isInLane(tunnel), "the edge lane of car {} crosses tunnel {}", a, id);
            refuse(Hides(tunnel, car), "car {} is hidden behind tunnel {}", a, id);
        }
    }
    for (int id = 1; id <= std::ssize(lot.tunnels); ++id) {
        refuse(!IsInLot(lot.tunnels[id - 1], kKerb), "tunnel {} sticks out of the car park", id);
        for (int other = 1; other < id; ++other)
            refuse(lot.tunnels[id - 1].Overlaps(lot.tunnels[other - 1]), "tunnels {} and {} overlap", other,
                   id);
    }
    return faults;
}

Puzzle PuzzleOf(const LevelData& levels, const TutorialData& tutorials, int level) {
    // Levels count from 1; a number outside the table makes `at` throw.
    const LevelInfo& info = levels.data.at(std::size_t(level - 1));
    const TutorialInfor tutorial = tutorials.GetTutorialInfor(level);
    if (const auto fault = RecordFault(info, tutorial))
        throw std::runtime_error(fmt::format("Level {}: {}", level, *fault));
    Puzzle puzzle = Lot(info, level).puzzle;
    if (!tutorial.IsNull()) puzzle.firstTap = tutorial.carTouch;
    return puzzle;
}

Faults CheckLevel(const LevelData& levels, const TutorialData& tutorials, int level) {
    const LevelInfo& info = levels.data.at(std::size_t(level - 1));
    // PuzzleOf below would throw for the same fault, so it is returned alone.
    if (const auto fault = RecordFault(info, tutorials.GetTutorialInfor(level))) return {*fault};

    Faults faults = LayoutFaults(Lot(info, level));
    const Puzzle puzzle = PuzzleOf(levels, tutorials, level);
    // The careless player is tried only if the fair solver wins, so these two faults never appear
    // together.
    if (!SolveFairly(puzzle))
        faults.push_back("the fair solver does not win it");
    else if (level <= kLastSafeLevel && !CarelessAlwaysWins(puzzle))
        faults.push_back("a careless player can lose it");
    if (info.isHardLevel && CarelessWinRate(puzzle) > kHardWinRate)
        faults.push_back("it is marked hard, but a careless player wins more than one try of four");

    if (const int again = level + levels.MaxLevel();
        level >= levels.MaxTutLevel && WorldScale(again) != WorldScale(level)) {
        // The record is the same, and only the level number passed with it is later. This puzzle
        // goes to the solver without the tutorial's first tap, which PuzzleOf adds.
        const Lot smaller(info, again);
        for (const std::string& fault : LayoutFaults(smaller))
            faults.push_back("when it comes round again, " + fault);
        if (!SolveFairly(smaller.puzzle))
            faults.push_back("when it comes round again, the fair solver does not win it");
    }
    return faults;
}

} // namespace Tovrin::Parkora::Levels
