/*
 * Colours a lot and lines up its passengers until careless play wins at the wanted rate.
 * ClearingOrder finds an order in which the cars can leave, LineUp turns it into a queue of car
 * indices, and Cast then shuffles only the colours, since the queue follows them. The result must
 * also pass the fair solver.
 */
#include "generator/Cast.h"

#include "levels/Players.h"

#include <algorithm>
#include <cmath>

namespace Tovrin::Parkora::Levels {
namespace {

constexpr int kTuningSteps = 400;
constexpr int kQuickTries = 120;
constexpr float kTolerance = 0.04f;
constexpr float kChanceToDig = 0.6f;
constexpr int kShortestRun = 2;
constexpr int kLongestRun = 6;

/// An order in which the lot can be cleared. It tends to dig: to go on with a car just set free.
std::vector<int> ClearingOrder(Puzzle lot, Dice& dice) {
    lot.queue.clear();
    for (Puzzle::Car& car : lot.cars) {
        // One colour, one seat and one passenger for each car leave blocking as the only thing
        // that can hold a car up. The lot is a copy, so the real seats survive.
        car.group = car.seats = 1;
        lot.queue.push_back(1);
    }
    std::vector<int> order;
    Position position(lot);
    for (CarSet before = 0, free = position.FreeCars(); free; before = free, free = position.FreeCars()) {
        const CarSet fresh = free & ~before;
        std::vector<int> choices;
        ForEach(fresh && dice.Chance(kChanceToDig) ? fresh : free, [&](int car) { choices.push_back(car); });
        order.push_back(dice.Pick(choices));
        position.Tap(order.back());
    }
    return order;
}

/// For each passenger, the car that it is meant for. They come in short runs, as groups of friends do.
std::vector<int> LineUp(const Puzzle& puzzle, const std::vector<int>& order, int mingling, Dice& dice) {
    struct Waiting {
        int car;
        int seats;
    };
    std::vector<Waiting> waiting;
    std::vector<int> riders;
    for (auto next = order.begin(); next != order.end() || !waiting.empty();) {
        for (int wanted = dice.Between(1, mingling); next != order.end() && int(waiting.size()) < wanted;
             ++next)
            waiting.push_back({*next, puzzle.cars[*next].seats});
        const auto served = waiting.begin() + dice.Below(int(waiting.size()));
        int run = dice.Between(kShortestRun, kLongestRun);
        // No passenger is left over alone: with 4 seats a run of 3 grows to 4, and a run of 6
        // shrinks to 4.
        if (served->seats - run < kShortestRun) run = served->seats;
        riders.insert(riders.end(), std::size_t(run), served->car);
        if ((served->seats -= run) == 0) waiting.erase(served);
    }
    return riders;
}

} // namespace

bool Cast(Puzzle& puzzle, const Difficulty& difficulty, Dice& dice) {
    const int carCount = int(puzzle.cars.size());
    const std::vector<int> order = ClearingOrder(puzzle, dice);
    if (int(order.size()) < carCount || carCount < difficulty.colors) return false;
    const std::vector<int> riders = LineUp(puzzle, order, difficulty.mingling, dice);

    std::vector<int> groups;
    // Colours differ by one car at most: 10 cars in 4 colours make 3, 3, 2 and 2.
    for (int car = 0; car < carCount; ++car)
        groups.push_back(car % difficulty.colors + 1);
    dice.Shuffle(groups);

    const auto missWith = [&](int tries) {
        for (int car = 0; car < carCount; ++car)
            puzzle.cars[car].group = groups[car];
        puzzle.queue.clear();
        for (const int car : riders)
            puzzle.queue.push_back(groups[car]);
        return std::abs(CarelessWinRate(puzzle, tries) - difficulty.carelessWinRate);
    };

    // Two cars swap colours, with their passengers, whenever that brings the rate no further off.
    float miss = missWith(kQuickTries);
    for (int step = 0; step < kTuningSteps && miss > kTolerance / 4; ++step) {
        const int a = dice.Below(carCount);
        const int b = dice.Below(carCount);
        std::swap(groups[a], groups[b]);
        // A tie is accepted too, which lets the search wander on where single swaps do not help.
        if (const float now = missWith(kQuickTries); now <= miss)
            miss = now;
        else
            std::swap(groups[a], groups[b]);
    }
    // Besides measuring anew, this writes `groups` back into the puzzle, which still holds the
    // refused colours if the last swap was undone.
    if (missWith(kCarelessTries) > kTolerance) return false;
    // Sampled games cannot prove a sure win, so a rate of 1 needs this stricter test.
    if (difficulty.carelessWinRate == 1 && !CarelessAlwaysWins(puzzle)) return false;
    return SolveFairly(puzzle).has_value();
}

} // namespace Tovrin::Parkora::Levels
