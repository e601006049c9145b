#pragma once

#include <span>

/// The instruments that every sound is played on. Any thread; the same calls give the same samples.
namespace Art::Synth {

/// One sine of an instrument's tone.
struct Partial {
    float ratio; ///< Of the note's frequency.
    float level;
    float decay; ///< How many times it falls to 1/e during the note.
};

struct Instrument {
    float attack; ///< In seconds.
    Partial partials[3];
};

inline constexpr Instrument kMarimba{0.003f, {{1, 1, 4}, {4, 0.22f, 16}, {9.9f, 0.03f, 40}}};
inline constexpr Instrument kBell{0.002f, {{1, 1, 4}, {2, 0.25f, 6}, {3.01f, 0.1f, 10}}};
inline constexpr Instrument kKeys{0.008f, {{1, 1, 3}, {2, 0.3f, 5}, {3, 0.08f, 8}}};
inline constexpr Instrument kBass{0.008f, {{1, 1, 2}, {2, 0.45f, 4}, {3, 0.15f, 7}}};
inline constexpr Instrument kHorn{0.03f, {{1, 1, 1}, {2, 0.5f, 1.5f}, {3, 0.3f, 2}}};
inline constexpr Instrument kDrop{0.002f, {{1, 1, 4}, {2, 0.1f, 8}, {3, 0.02f, 12}}};

/// Times are seconds, and pitches are semitones with middle C at 60.
struct Note {
    float at;
    float length;
    float pitch;
    float level;
    /// Semitones that the pitch slides during the note.
    float slide = 0;
    /// Beats per second of a flutter in loudness, as of a small motor.
    float flutter = 0;
};

/// A burst of noise through a band filter that sweeps between two pitches.
struct Hiss {
    float at;
    float length;
    float fromPitch;
    float toPitch;
    float level;
    float attack = 0.002f;
};

/// Both add to `out`, from silence to silence. What runs past the end of `out` goes on at its
/// start, which is what makes a loop seamless.
void Play(std::span<float> out, const Instrument& instrument, const Note& note);
void Play(std::span<float> out, const Hiss& hiss);

/// Scales `out` so that its loudest sample is `peak`.
void Normalise(std::span<float> out, float peak);

} // namespace Art::Synth
