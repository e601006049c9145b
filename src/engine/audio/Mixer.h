#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace Engine {

/// Names one playing of a clip. The default names none.
enum class VoiceId : std::uint64_t {};

/// Adds up the clips that are playing. Any thread.
///
/// Volumes glide, so that no change clicks. Voices of one clip share their loudness, so that a
/// crowd does not drown the rest, and a limiter keeps the sum within `kCeiling`.
class Mixer {
public:
    static constexpr float kCeiling = 0.9f;

    /// A voice whose clip is not ready waits for it.
    VoiceId Start(Clip clip, float volume, bool loop, double fromSeconds = 0);
    /// These two do nothing to a voice that has ended.
    void Change(VoiceId voice, float volume, bool loop);
    void Stop(VoiceId voice);

    /// While paused, the mix is silent and every voice keeps its place.
    void SetPaused(bool paused);

    /// Fills `out` with the next samples of the mix.
    void Render(std::span<float> out);

private:
    struct Voice {
        VoiceId id;
        Clip clip;
        std::size_t position;
        float volume;
        bool loop;
        /// What the samples are multiplied by just now.
        float gain;
        bool stopping = false;
        bool ended = false;
    };

    void Add(Voice& voice, std::span<float> out) const;
    void Limit(std::span<float> out);

    std::mutex mutex;
    std::vector<Voice> voices;
    std::uint64_t lastId = 0;
    float limiterGain = 1;
    bool paused = false;
};

} // namespace Engine
