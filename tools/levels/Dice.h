#pragma once

#include <cstdint>
#include <random>
#include <utility>

namespace Tovrin::Parkora::Levels {

/// A generator of one's own, for work off the main thread. Unlike the standard distributions, it
/// gives the same draws with every library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : source(seed) {}

    /// From 0 up to but excluding `count`, which is at least 1.
    int Below(int count) { return int(source() % std::uint32_t(count)); }
    /// Both ends included.
    int Between(int min, int max) { return min + Below(max - min + 1); }
    /// From 0 up to but excluding 1.
    float Fraction() { return float(source() >> 8) / float(1 << 24); }
    bool Chance(float share) { return Fraction() < share; }

    const auto& Pick(const auto& items) { return items[std::size_t(Below(int(std::size(items))))]; }

    void Shuffle(auto& items) {
        for (int i = int(items.size()); i > 1; --i)
            std::swap(items[i - 1], items[Below(i)]);
    }

private:
    std::mt19937 source;
};

} // namespace Tovrin::Parkora::Levels
