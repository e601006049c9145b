/*
 * Plays a puzzle to its end with two kinds of player, both moving through Position::Tap. The
 * thoughtful one searches a few taps ahead on its limited view, makes the first tap of the best
 * plan on the real position, and then plans afresh. The careless one picks among matching cars,
 * either by dice over many games or by trying each choice in turn.
 */
#include "levels/Players.h"

#include "levels/Dice.h"

#include <algorithm>
#include <set>

namespace Tovrin::Parkora::Levels {
namespace {

// About as far as a good player thinks ahead.
constexpr int kPlanLength = 6;
constexpr std::size_t kPlansKept = 40;

// What a plan is worth, in passengers boarded.
constexpr int kCostOfTakenSlot = 4;
constexpr int kCostOfLastSlot = 12;

struct Plan {
    Position end;
    int firstTap = kNoCar;
    int worth = 0;
};

// Ten boarded with two cars parked is worth 10 - 8 = 2; with all four slots taken it is 10 - 16 -
// 12 = -18.
int Worth(const Position& position) {
    return position.Boarded() - position.ParkedCount() * kCostOfTakenSlot -
           (position.ParkedCount() == kOpenSlots ? kCostOfLastSlot : 0);
}

/// Every plan one tap longer that does not lose on the spot, best first.
std::vector<Plan> Extend(const std::vector<Plan>& plans) {
    std::vector<Plan> longer;
    std::set<std::pair<CarSet, int>> reached;
    for (const Plan& plan : plans) {
        if (plan.end.QueueIsEmpty()) continue;
        ForEach(plan.end.FreeCars(), [&](int car) {
            Position end = plan.end;
            end.Tap(car);
            if (end.ParkedCount() == kOpenSlots && !end.QueueIsEmpty()) return;
            // Different orders of tapping often lead to the same cars standing and the same number
            // parked. The first plan to get there is kept, which stops such repeats from crowding
            // out others.
            if (!reached.emplace(end.Standing(), end.ParkedCount()).second) return;
            longer.push_back({end, plan.firstTap == kNoCar ? car : plan.firstTap, Worth(end)});
        });
    }
    // A stable sort keeps equal plans in the order they were found, so the choice repeats exactly.
    std::ranges::stable_sort(longer, std::greater{}, &Plan::worth);
    return longer;
}

int ChooseTap(const Position& seen) {
    std::optional<Plan> best;
    std::vector<Plan> plans{{seen}};
    for (int length = 1; length <= kPlanLength; ++length) {
        plans = Extend(plans);
        if (plans.empty()) break;
        if (plans.size() > kPlansKept) plans.erase(plans.begin() + kPlansKept, plans.end());
        // A longer plan must be strictly better to replace a shorter one.
        if (!best || plans.front().worth > best->worth) best = plans.front();
    }
    return best ? best->firstTap : kNoCar;
}

CarSet CarelessChoices(const Puzzle& puzzle, const Position& position) {
    const CarSet free = position.FreeCars();
    CarSet matching = 0;
    ForEach(free, [&](int car) {
        if (puzzle.cars[car].group == position.Head()) matching |= Only(car);
    });
    return matching ? matching : free;
}

bool AlwaysWins(const Puzzle& puzzle, const Position& position) {
    const CarSet choices = CarelessChoices(puzzle, position);
    // Having no choice left counts as a loss unless the game is already won.
    bool wins = choices || position.IsWon();
    ForEach(choices, [&](int car) {
        Position next = position;
        next.Tap(car);
        wins = wins && AlwaysWins(puzzle, next);
    });
    return wins;
}

} // namespace

std::optional<std::vector<int>> SolveFairly(const Puzzle& puzzle) {
    std::vector<int> taps;
    Puzzle view;
    for (Position position(puzzle); !position.IsWon();) {
        const int car = ChooseTap(position.AsSeen(view));
        if (car == kNoCar) return std::nullopt;
        position.Tap(car);
        taps.push_back(car);
    }
    return taps;
}

float CarelessWinRate(const Puzzle& puzzle, int tries) {
    Dice dice{std::uint32_t(tries)};
    int wins = 0;
    for (int i = 0; i < tries; ++i) {
        Position position(puzzle);
        while (CarSet choices = CarelessChoices(puzzle, position)) {
            // Drops the lowest car `skip` times, then takes the lowest that remains: from cars 0,
            // 1 and 3, a skip of 2 leaves car 3.
            for (int skip = dice.Below(std::popcount(choices)); skip > 0; --skip)
                choices &= choices - 1;
            position.Tap(std::countr_zero(choices));
        }
        wins += position.IsWon();
    }
    return float(wins) / float(tries);
}

bool CarelessAlwaysWins(const Puzzle& puzzle) {
    return AlwaysWins(puzzle, Position(puzzle));
}

} // namespace Tovrin::Parkora::Levels
