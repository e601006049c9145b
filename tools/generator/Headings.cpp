/*
 * Decides which way each parked car drives, by emptying the lot one car at a time. OptionsOf works
 * out, for each car and way, what blocks it and what it would graze. ChooseHeadings then lets cars
 * leave whose way is open, and removes a bay when none can. Cars are held as bits: bays first, in
 * the layout's order, then the cars at the tunnels' mouths.
 */
#include "generator/Headings.h"

#include <algorithm>

namespace Tovrin::Parkora::Levels {
namespace {

/// One car, facing one way.
struct Option {
    int car = 0;
    Vector2 heading;
    CarSet blockers = 0;
    CarSet grazed = 0;
};

/// The cars after the bays are those at the tunnels' mouths, which face one way only.
std::vector<Option> OptionsOf(const Layout& layout, const std::vector<Footprint>& cars) {
    std::vector<Option> options;
    for (int car = 0; car < std::ssize(cars); ++car)
        for (const float way : {1.f, -1.f}) {
            Footprint driver = cars[car];
            driver.body.heading *= way;
            const auto isCrossed = [&](const Box& tunnel) {
                return driver.WayOut().Overlaps(tunnel.Grown(0.01f));
            };
            if (car < std::ssize(layout.bays) ? std::ranges::any_of(layout.tunnels, isCrossed) : way < 0)
                continue;
            Option& option = options.emplace_back(Option{car, driver.body.heading});
            for (int other = 0; other < std::ssize(cars); ++other) {
                const Encounter encounter = other == car ? Encounter::Clear : Meet(driver, cars[other]);
                if (encounter == Encounter::Blocked) option.blockers |= Only(other);
                if (encounter == Encounter::Graze) option.grazed |= Only(other);
            }
        }
    return options;
}

} // namespace

// Plays the lot empty: a car is given its heading at the moment at which it could leave that way.
bool ChooseHeadings(Layout& layout, float carScale, float tangle, Dice& dice) {
    std::vector<Footprint> cars;
    for (const Bay& bay : layout.bays)
        cars.push_back({bay.body, carScale});
    for (const Box& tunnel : layout.tunnels)
        cars.push_back(AtMouth(tunnel, kLongestInTunnel, carScale));
    if (std::ssize(cars) >= kMaxCars) return false;

    const std::vector<Option> options = OptionsOf(layout, cars);
    // Subtracting 1 sets the bits below: three bays give binary 111. The size test above leaves
    // room for the bit past the last car.
    const CarSet bays = Only(int(layout.bays.size())) - 1;
    CarSet standing = Only(int(cars.size())) - 1;
    CarSet kept = standing;
    // For each car that has left, those that must have gone before it in any order of play,
    // directly or through others.
    std::vector<CarSet> goneBefore(cars.size());
    const auto predecessors = [&](const Option& option) {
        CarSet gone = option.blockers;
        ForEach(option.blockers & kept, [&](int car) { gone |= goneBefore[car]; });
        return gone & kept;
    };

    while (standing) {
        std::vector<Option> open;
        std::vector<Option> facingOthers;
        std::vector<int> obstacles;
        for (const Option& option : options) {
            if (!(standing & Only(option.car))) continue;
            // A car that hinders several options is listed several times, and so is more likely to
            // be dropped.
            ForEach((option.blockers | option.grazed) & standing & bays,
                    [&](int car) { obstacles.push_back(car); });
            // A grazed car must be sure to have left, not just have left in this run, since
            // players choose their own order. If 1 blocks 0 and 2 blocks 1, then 0 may graze 2.
            if (option.blockers & standing || option.grazed & kept & ~predecessors(option)) continue;
            open.push_back(option);
            if (option.blockers & kept) facingOthers.push_back(option);
        }
        if (open.empty()) {
            if (!(standing & bays)) return false;
            // Bays hold the lowest bits, so with no obstacle listed the first standing car is a
            // bay.
            const int dropped = obstacles.empty() ? std::countr_zero(standing) : dice.Pick(obstacles);
            standing &= ~Only(dropped);
            kept &= ~Only(dropped);
            continue;
        }
        const Option& chosen = dice.Pick(!facingOthers.empty() && dice.Chance(tangle) ? facingOthers : open);
        standing &= ~Only(chosen.car);
        goneBefore[chosen.car] = predecessors(chosen);
        if (bays & Only(chosen.car)) layout.bays[chosen.car].body.heading = chosen.heading;
    }

    // Dropped bays stay in place until now, because the bits stand for their indices.
    std::vector<Bay> left;
    ForEach(kept & bays, [&](int car) { left.push_back(layout.bays[car]); });
    layout.bays = std::move(left);
    return true;
}

} // namespace Tovrin::Parkora::Levels
