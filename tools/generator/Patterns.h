#pragma once

#include "levels/Dice.h"
#include "levels/Lot.h"

#include <string_view>
#include <vector>

namespace Tovrin::Parkora::Levels {

/// The place of one car, which may still face either way along it.
struct Bay {
    Box body;
    CarType type = CarType::Slot4;
};

struct Layout {
    std::vector<Bay> bays;
    std::vector<Box> tunnels;
};

/// The ground before a tunnel is kept free for this car. A longer one would not come all the way out.
inline constexpr CarType kLongestInTunnel = CarType::Slot6;

/// The ground to fill.
struct Plot {
    Box area; ///< Upright.
    float carScale = 1;
    std::vector<Box> taken;
};

/// One design of a lot: an outline, and the way that cars are woven into it.
struct Pattern;

/// Throws for an unknown name.
const Pattern& PatternNamed(std::string_view name);

/// Packs the plot in that design, with up to `tunnels` tunnels at its rim. Each call gives another variation.
Layout Pack(const Pattern& pattern, const Plot& plot, int tunnels, Dice& dice);

} // namespace Tovrin::Parkora::Levels
