#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

/// The puzzle without its physics, for a player who waits for the boarding to end before each tap.
namespace Tovrin::Parkora::Levels {

/// Bit i stands for the car with id i.
using CarSet = std::uint64_t;

inline constexpr int kMaxCars = 64;
inline constexpr int kOpenSlots = 4;
inline constexpr int kVisiblePassengers = 20;
inline constexpr int kNoCar = -1;

constexpr CarSet Only(int car) {
    return CarSet{1} << car;
}

/// Calls `visit` with each id of the set, lowest first.
void ForEach(CarSet cars, auto&& visit) {
    for (; cars; cars &= cars - 1)
        visit(std::countr_zero(cars));
}

struct Puzzle {
    struct Car {
        int group = 0;
        int seats = 0;
        CarSet blockers = 0;   ///< The cars that are in its way whenever they stand in the car park.
        int releases = kNoCar; ///< The car that rolls out of the tunnel when this one has left.
    };

    std::vector<Car> cars;  ///< At most `kMaxCars`.
    std::vector<int> queue; ///< Colour groups, head first.
    int firstTap = kNoCar;  ///< The car that a tutorial insists on.
};

/// A moment of a game. Cheap to copy; the puzzle must outlive it.
class Position {
public:
    explicit Position(const Puzzle& puzzle);

    /// The cars that a tap would send to a slot; none once every slot is taken.
    CarSet FreeCars() const;
    /// Parks a free car and boards every passenger who then can.
    void Tap(int car);

    bool IsWon() const { return !standing && !parkedCount && QueueIsEmpty(); }
    bool QueueIsEmpty() const { return boarded == int(puzzle->queue.size()); }
    /// The colour group of the first waiting passenger; 0 when there is none.
    int Head() const { return QueueIsEmpty() ? 0 : puzzle->queue[boarded]; }
    int Boarded() const { return boarded; }
    int ParkedCount() const { return parkedCount; }
    CarSet Standing() const { return standing; }

    /// The same moment as the player knows it: the puzzle `view` is overwritten with one that lacks
    /// the cars inside tunnels and the passengers beyond the visible queue. Car ids stay.
    Position AsSeen(Puzzle& view) const;

private:
    struct Parked {
        int group = 0;
        int freeSeats = 0;
    };

    const Puzzle* puzzle;
    CarSet standing = 0;
    std::array<Parked, kOpenSlots> parked; ///< In order of arrival.
    int parkedCount = 0;
    int boarded = 0;
    int onlyTap;
};

} // namespace Tovrin::Parkora::Levels
