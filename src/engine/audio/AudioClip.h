#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Engine {

/// Of every clip and of the mix, which are mono, with samples from -1 to 1.
inline constexpr int kSampleRate = 44100;

/// A sound that is made by code, and only once something needs its samples. Any thread.
class AudioClip {
public:
    /// Adds the sound to silence of the clip's length. It may run on any thread.
    using Recipe = std::function<void(std::span<float>)>;

    AudioClip(float seconds, Recipe recipe) : seconds(seconds), recipe(std::move(recipe)) {}

    /// In seconds.
    float Length() const { return seconds; }

    /// Whether `Samples` would answer without waiting.
    bool IsReady() const { return ready; }
    std::span<const float> Samples() const;

private:
    float seconds;
    Recipe recipe;
    mutable std::once_flag made;
    mutable std::vector<float> samples;
    mutable std::atomic<bool> ready = false;
};

using Clip = std::shared_ptr<const AudioClip>;

} // namespace Engine
