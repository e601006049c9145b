/*
 * Turns notes and noise bursts into samples by adding them to a caller's buffer, which must not be
 * empty because positions wrap by its size. Both kinds share one envelope, and `Normalise` scales
 * the finished mix. Nothing is kept between calls.
 */
#include "art/Synth.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Art::Synth {
namespace {

using Engine::kSampleRate;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// The share of a sound over which it fades to nothing.
constexpr float kRelease = 0.3f;
constexpr float kFlutterDepth = 0.35f;
constexpr float kHissDamping = 0.8f;

std::size_t ToSamples(float seconds) {
    return std::size_t(std::lround(double(seconds) * kSampleRate));
}

/// In radians per sample.
float Speed(float pitch) {
    // Pitch 69 is 440 Hz, and 12 more doubles it.
    return kTurn * 440 * std::exp2((pitch - 69) / 12) / kSampleRate;
}

// Zero at the first and last sample, which avoids clicks. Of 100 samples the last 30 fade: index
// 84 gives 15 / 30, squared to 0.25.
float Envelope(std::size_t index, std::size_t count, float attack) {
    const float rise = std::min(1.f, float(index) / (attack * kSampleRate));
    const float fall = std::min(1.f, float(count - 1 - index) / (kRelease * float(count)));
    return rise * fall * fall;
}

} // namespace

void Play(std::span<float> out, const Instrument& instrument, const Note& note) {
    const std::size_t first = ToSamples(note.at);
    const std::size_t count = ToSamples(note.length);
    // Multiplied in once per sample, this comes to 2^(slide / 12) over the note, so a slide of 12
    // ends an octave up.
    const double bend = std::exp2(note.slide / 12.0 / double(count));
    for (const Partial& partial : instrument.partials) {
        double speed = Speed(note.pitch) * partial.ratio;
        if (speed >= kTurn / 2) continue; // Too high to be sampled.
        const float fade = std::exp(-partial.decay / float(count));
        float level = note.level * partial.level;
        float phase = 0;
        for (std::size_t i = 0; i < count; ++i, level *= fade, speed *= bend) {
            float sample = std::sin(phase) * level * Envelope(i, count, instrument.attack);
            if (note.flutter > 0)
                sample *= 1 + kFlutterDepth * std::sin(kTurn * note.flutter * float(i) / kSampleRate);
            out[(first + i) % out.size()] += sample;
            phase += float(speed);
            // Keeping the phase small preserves float precision in long notes.
            if (phase >= kTurn) phase -= kTurn;
        }
    }
}

void Play(std::span<float> out, const Hiss& hiss) {
    const std::size_t first = ToSamples(hiss.at);
    const std::size_t count = ToSamples(hiss.length);
    // Seeding from the start makes repeats identical, yet bursts at different times differ. Adding
    // 1 keeps a start of 0 distinct from 1.
    std::minstd_rand noise(first + 1);
    float low = 0;
    float band = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float progress = float(i) / float(count);
        const float tuning = 2 * std::sin(Speed(std::lerp(hiss.fromPitch, hiss.toPitch, progress)) / 2);
        const float white = 2 * float(noise()) / float(noise.max()) - 1;
        // `low` must be updated first, since `band` feeds on its new value.
        low += tuning * band;
        band += tuning * (white - low - kHissDamping * band);
        out[(first + i) % out.size()] += band * hiss.level * (1 - progress) * Envelope(i, count, hiss.attack);
    }
}

void Normalise(std::span<float> out, float peak) {
    float loudest = 0;
    for (const float sample : out)
        loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale by and would divide by zero.
    if (loudest == 0) return;
    for (float& sample : out)
        sample *= peak / loudest;
}

} // namespace Art::Synth
