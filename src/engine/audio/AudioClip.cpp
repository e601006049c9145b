/*
 * Makes a clip's samples on first request, once for all threads; others that ask meanwhile wait.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::span<const float> AudioClip::Samples() const {
    std::call_once(made, [this] {
        // At least one sample, so that a looping voice always has something to return to.
        samples.resize(std::size_t(std::max(1L, std::lround(double(seconds) * kSampleRate))));
        recipe(samples);
        ready = true;
    });
    return samples;
}

} // namespace Engine
