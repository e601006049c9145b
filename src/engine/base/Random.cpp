#include "engine/base/Random.h"

#include "engine/base/PerRun.h"

#include <random>

namespace Engine::Random {
namespace {

struct Generator : std::mt19937_64 {};

} // namespace

void Seed(std::uint64_t seed) {
    PerRun<Generator>().seed(seed);
}

// The standard distributions differ between libraries, so the draws are mapped here.
int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = std::uint64_t(std::int64_t(max) - min);
    return int(min + std::int64_t(PerRun<Generator>()() % span));
}

float Range(float min, float max) {
    constexpr int kBits = 24;
    const float share = float(PerRun<Generator>()() >> (64 - kBits)) / (1 << kBits);
    return min + (max - min) * share;
}

} // namespace Engine::Random
