#pragma once

#include <cstdint>

/// The main thread's one generator. The same seed gives the same draws on every platform.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// From `min` up to but excluding `max`; `min` when the range is empty.
int Range(int min, int max);

/// Uniform between `min` and `max`.
float Range(float min, float max);

} // namespace Engine::Random
