/*
 * Mixes voices into a buffer: Render clears it, lets Add sum each ready voice, removes the ended
 * ones and limits the total. Start, Change, Stop and SetPaused only alter state under the mutex;
 * the sound follows as Render glides each gain towards its target. Add and Limit run while Render
 * holds the lock, so they must not take it themselves.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// From silence to full volume in 10 ms.
constexpr float kGlidePerSample = 1 / (0.01f * kSampleRate);
/// The limiter lets go over about a quarter of a second.
constexpr float kRecoveryPerSample = 1 / (0.25f * kSampleRate);

} // namespace

VoiceId Mixer::Start(Clip clip, float volume, bool loop, double fromSeconds) {
    std::scoped_lock lock(mutex);
    const auto position = std::size_t(fromSeconds * kSampleRate);
    // A clip has its own attack; anywhere else the voice must be faded in.
    const float gain = position == 0 ? volume : 0;
    // Ids count up from 1, so the default id, 0, never names a voice.
    return voices.emplace_back(Voice{VoiceId(++lastId), std::move(clip), position, volume, loop, gain}).id;
}

void Mixer::Change(VoiceId voice, float volume, bool loop) {
    std::scoped_lock lock(mutex);
    if (const auto found = std::ranges::find(voices, voice, &Voice::id); found != voices.end()) {
        found->volume = volume;
        found->loop = loop;
    }
}

// Only marks the voice. Add fades it out and then ends it, which takes up to 441 samples from full
// volume.
void Mixer::Stop(VoiceId voice) {
    std::scoped_lock lock(mutex);
    if (const auto found = std::ranges::find(voices, voice, &Voice::id); found != voices.end())
        found->stopping = true;
}

void Mixer::SetPaused(bool paused) {
    std::scoped_lock lock(mutex);
    this->paused = paused;
}

void Mixer::Render(std::span<float> out) {
    std::ranges::fill(out, 0.f);
    std::scoped_lock lock(mutex);
    // A clip that is not ready is passed over, since asking for its samples would make them here
    // or wait for them. If stopped before then, its voice ends at once.
    for (Voice& voice : voices)
        if (voice.clip->IsReady())
            Add(voice, out);
        else
            voice.ended = voice.stopping;
    std::erase_if(voices, [](const Voice& voice) { return voice.ended; });
    Limit(out);
}

void Mixer::Add(Voice& voice, std::span<float> out) const {
    const std::span<const float> samples = voice.clip->Samples();
    const auto crowd = float(std::ranges::count(voices, voice.clip, &Voice::clip));
    // Four voices of one clip at volume 1 each aim for 0.5. Voices that are fading out still
    // count.
    const float target = paused || voice.stopping ? 0 : voice.volume / std::sqrt(crowd);
    for (float& sum : out) {
        // Wraps before the test for the end, so a looping voice does not end there.
        if (voice.position >= samples.size() && voice.loop) voice.position = 0;
        voice.ended = voice.position >= samples.size() || (voice.stopping && voice.gain == 0);
        // Leaves before the position moves, which keeps a paused voice in its place. A voice
        // stopped during a pause still ends, as that is tested first.
        if (voice.ended || (paused && voice.gain == 0)) return;
        // Moves by at most one step and lands exactly on the target, so the tests for a gain of 0
        // above do come true.
        voice.gain = std::clamp(target, voice.gain - kGlidePerSample, voice.gain + kGlidePerSample);
        sum += samples[voice.position++] * voice.gain;
    }
}

// The gain is kept between calls, so the result does not depend on how the mix is cut into
// buffers.
void Mixer::Limit(std::span<float> out) {
    for (float& sample : out) {
        // Closes 1/11025 of the remaining distance to 1 with each sample.
        limiterGain += (1 - limiterGain) * kRecoveryPerSample;
        // Drops at once, on the very sample that is too loud: 1.8 sets the gain to 0.5 and comes
        // out as 0.9.
        if (std::abs(sample) * limiterGain > kCeiling) limiterGain = kCeiling / std::abs(sample);
        sample *= limiterGain;
    }
}

} // namespace Engine
