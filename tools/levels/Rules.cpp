/*
 * Holds the rules of a tap: which cars may leave, who boards, and how much of it the player can
 * see. A Position carries its own progress but shares the puzzle by pointer, so a search can
 * branch by copying it. Tap expects a car from FreeCars, as it checks neither blockers nor slots
 * itself.
 */
#include "levels/Rules.h"

#include <algorithm>

namespace Tovrin::Parkora::Levels {

Position::Position(const Puzzle& puzzle) : puzzle(&puzzle), onlyTap(puzzle.firstTap) {
    for (int car = 0; car < int(puzzle.cars.size()); ++car)
        standing |= Only(car);
    // A car that another one releases starts inside the tunnel, so it neither blocks nor can be
    // tapped yet.
    for (const Puzzle::Car& car : puzzle.cars)
        if (car.releases != kNoCar) standing &= ~Only(car.releases);
}

CarSet Position::FreeCars() const {
    if (parkedCount == kOpenSlots) return 0;
    CarSet free = 0;
    ForEach(standing, [&](int car) {
        if (!(puzzle->cars[car].blockers & standing)) free |= Only(car);
    });
    return onlyTap == kNoCar ? free : free & Only(onlyTap);
}

void Position::Tap(int car) {
    const Puzzle::Car& tapped = puzzle->cars[car];
    onlyTap = kNoCar;
    standing &= ~Only(car);
    if (tapped.releases != kNoCar) standing |= Only(tapped.releases);
    parked[parkedCount++] = {tapped.group, tapped.seats};

    while (!QueueIsEmpty()) {
        const auto end = parked.begin() + parkedCount;
        const auto taken = std::ranges::find(parked.begin(), end, Head(), &Parked::group);
        if (taken == end) break;
        ++boarded;
        if (--taken->freeSeats > 0) continue;
        // A full car leaves and the rest close up in order of arrival, because the earliest car of
        // a colour fills first.
        std::shift_left(taken, end, 1);
        --parkedCount;
    }
}

Position Position::AsSeen(Puzzle& view) const {
    // A tunnel's counter tells that another car will take the place of the one at its mouth.
    CarSet replaced = 0;
    ForEach(standing, [&](int car) {
        if (puzzle->cars[car].releases != kNoCar) replaced |= Only(car);
    });

    view.cars.assign(puzzle->cars.size(), {});
    ForEach(standing, [&](int id) {
        const Puzzle::Car& car = puzzle->cars[id];
        // A car that blocks itself can never become free in the view. This marks one whose blocker
        // will be replaced from a tunnel by a car the player cannot see.
        const CarSet forGood = car.blockers & replaced ? Only(id) : 0;
        view.cars[id] = {car.group, car.seats, (car.blockers & standing) | forGood};
    });
    const auto head = puzzle->queue.begin() + boarded;
    view.queue.assign(head, head + std::min(kVisiblePassengers, int(puzzle->queue.end() - head)));

    Position seen = *this;
    seen.puzzle = &view;
    seen.boarded = 0;
    return seen;
}

} // namespace Tovrin::Parkora::Levels
