/*
 * Builds the game's sound effects and its music by adding notes and bursts of noise from `Synth`
 * into sample buffers. `Make` wraps a piece in a clip whose callback runs the piece and then
 * scales the sum to a chosen peak. `Library` holds the clips, and `Find` and `Music` hand them out
 * by way of `Engine::PerRun`. Levels inside a piece thus count only against each other, while the
 * peak sets its loudness beside the rest. The effects end before their clips do, because sound
 * past the end would wrap round to the start.
 */
#include "art/Sounds.h"

#include "art/Synth.h"
#include "engine/base/PerRun.h"

#include <array>
#include <map>

// Everything with a pitch is in C major, so that effects never clash with the music.
namespace Art::Sounds {
namespace {

using namespace Synth;
using Out = std::span<float>;

/// Plays `pitches` one after another, `step` seconds apart, each otherwise like `note`.
void Run(Out out, const Instrument& instrument, Note note, float step, std::initializer_list<float> pitches) {
    // `note` is a copy, so moving it leaves the caller's alone. Its pitch is overwritten, which is
    // why callers pass 0 there. A `step` of 0 sounds the pitches together, as a chord.
    for (const float pitch : pitches) {
        note.pitch = pitch;
        Play(out, instrument, note);
        note.at += step;
    }
}

void Click(Out out) {
    Play(out, kDrop, {.at = 0, .length = 0.08f, .pitch = 74, .level = 1, .slide = 9});
    Play(out, {.at = 0, .length = 0.015f, .fromPitch = 100, .toPitch = 96, .level = 0.3f});
}

// The short horn chord ends at 0.59 s, just before the long one and the first bell at 0.62 s. The
// last bell starts at 0.83 s and ends at 1.73 s, inside the 1.8 s clip.
void Fanfare(Out out) {
    Run(out, kMarimba, {0, 0.4f, 0, 1}, 0.1f, {67, 72, 76, 79});
    Run(out, kHorn, {0.45f, 0.14f, 0, 0.2f}, 0, {65, 69, 72});
    Run(out, kHorn, {0.62f, 0.9f, 0, 0.25f}, 0, {60, 67, 72, 76});
    Run(out, kBell, {0.62f, 0.9f, 0, 0.4f}, 0.07f, {84, 88, 91, 96});
}

void Sigh(Out out) {
    Run(out, kKeys, {0, 0.4f, 0, 1}, 0.22f, {67, 64, 62});
    Play(out, kHorn, {.at = 0.66f, .length = 0.7f, .pitch = 57, .level = 0.5f, .slide = -1.5f, .flutter = 7});
}

void Coins(Out out) {
    Run(out, kBell, {0, 0.16f, 0, 1}, 0.06f, {84, 91, 86, 93, 88, 96, 91});
    // The seven notes above start 0.06 s apart, so 0.42 s is where an eighth would fall.
    Play(out, kBell, {0.42f, 0.3f, 96, 0.9f});
}

void Sparkle(Out out) {
    Run(out, kBell, {0, 0.5f, 0, 1}, 0.075f, {79, 86, 91});
}

void Footsteps(Out out) {
    // Shared by both layers, so that each drop starts with its hiss. Four strides make 0.56 s, the
    // clip's length.
    constexpr float kStride = 0.14f;
    Run(out, kDrop, {.at = 0, .length = 0.06f, .pitch = 0, .level = 1, .slide = -7}, kStride,
        {64, 60, 65, 59});
    for (int step = 0; step < 4; ++step)
        Play(out, {.at = float(step) * kStride, .length = 0.04f, .fromPitch = 88, .toPitch = 80, .level = 1});
}

void Swirl(Out out) {
    Play(out, {.at = 0, .length = 0.7f, .fromPitch = 72, .toPitch = 104, .level = 2.5f, .attack = 0.25f});
    Run(out, kMarimba, {0.03f, 0.25f, 0, 0.7f}, 0.065f, {72, 79, 74, 81, 76, 84, 79, 88});
}

void Bubbles(Out out) {
    Run(out, kDrop, {.at = 0, .length = 0.12f, .pitch = 0, .level = 1, .slide = 7}, 0.08f,
        {60, 64, 67, 72, 76});
    Run(out, kBell, {0.42f, 0.45f, 0, 0.35f}, 0, {84, 88});
}

void Lift(Out out) {
    Play(out, kHorn, {.at = 0, .length = 0.5f, .pitch = 55, .level = 0.6f, .slide = 17, .flutter = 16});
    Run(out, kBell, {0.38f, 0.5f, 0, 0.6f}, 0.11f, {79, 84});
}

void Motor(Out out) {
    Play(out, kHorn, {.at = 0, .length = 0.5f, .pitch = 45, .level = 1, .slide = 12, .flutter = 32});
    Play(out, {.at = 0, .length = 0.5f, .fromPitch = 66, .toPitch = 84, .level = 1.5f, .attack = 0.1f});
}

void Bump(Out out) {
    Play(out, kBass, {.at = 0, .length = 0.16f, .pitch = 55, .level = 1, .slide = -14});
    Play(out, {.at = 0, .length = 0.07f, .fromPitch = 86, .toPitch = 70, .level = 2});
    Run(out, kHorn, {0.12f, 0.17f, 0, 0.2f}, 0, {65, 69});
}

constexpr float kBeat = 0.6f;
constexpr float kEighth = kBeat / 2;
constexpr float kBarLength = 4 * kBeat;
/// How late the second eighth of each beat comes.
constexpr float kSwing = 0.04f;

struct Bar {
    float bass;
    std::array<float, 3> chord;
    /// A pitch for each eighth; 0 is a rest.
    std::array<float, 8> melody;
};

constexpr Bar kTune[] = {
    {48, {60, 64, 67}, {76, 0, 79, 76, 0, 72, 74, 0}}, {45, {60, 64, 69}, {76, 0, 0, 72, 69, 0, 0, 0}},
    {41, {60, 65, 69}, {69, 0, 72, 77, 0, 76, 72, 0}}, {43, {59, 62, 67}, {74, 0, 0, 0, 0, 0, 67, 72}},
    {48, {60, 64, 67}, {76, 0, 79, 76, 0, 72, 74, 0}}, {45, {60, 64, 69}, {76, 0, 0, 79, 81, 0, 0, 0}},
    {50, {62, 65, 69}, {77, 0, 76, 74, 0, 69, 71, 0}}, {48, {60, 64, 67}, {72, 0, 0, 0, 0, 0, 0, 0}},
    {41, {60, 65, 69}, {81, 0, 0, 77, 0, 0, 72, 0}},   {43, {59, 62, 67}, {79, 0, 0, 74, 0, 0, 71, 0}},
    {40, {59, 64, 67}, {76, 0, 79, 0, 83, 0, 79, 0}},  {45, {60, 64, 69}, {81, 0, 0, 0, 0, 76, 79, 0}},
    {41, {60, 65, 69}, {81, 0, 0, 77, 0, 0, 72, 0}},   {48, {60, 64, 67}, {79, 0, 0, 76, 0, 0, 72, 0}},
    {50, {62, 65, 69}, {74, 0, 77, 0, 76, 0, 72, 0}},  {43, {59, 62, 67}, {74, 0, 0, 0, 0, 67, 71, 74}},
};

void PlayBar(Out out, const Bar& bar, float start) {
    // An odd eighth is late by the swing: `at(3)` is `start` + 0.9 + 0.04 s.
    const auto at = [start](int eighth) {
        return start + float(eighth) * kEighth + float(eighth % 2) * kSwing;
    };
    Play(out, kBass, {at(0), 0.8f, bar.bass, 0.5f});
    Play(out, kBass, {at(3), 0.25f, bar.bass, 0.3f});
    // Seven semitones above the root is its fifth, played on the third beat.
    Play(out, kBass, {at(4), 0.8f, bar.bass + 7, 0.4f});
    for (const int eighth : {2, 6})
        for (const float pitch : bar.chord)
            Play(out, kKeys, {at(eighth), 0.5f, pitch, 0.14f});
    for (int eighth = 0; eighth < 8; ++eighth) {
        Play(out, Hiss{at(eighth), 0.05f, 112, 112, eighth % 2 ? 0.05f : 0.025f, 0.01f});
        const float pitch = bar.melody[std::size_t(eighth)];
        // A rest drops the note and its echo, but the hiss above has already kept the beat.
        if (pitch == 0) continue;
        Play(out, kMarimba, {at(eighth), 0.9f, pitch, 0.55f});
        // A faint echo gives the tune some room.
        Play(out, kDrop, {at(eighth) + kBeat, 0.6f, pitch, 0.08f});
    }
}

void Tune(Out out) {
    for (std::size_t bar = 0; bar < std::size(kTune); ++bar)
        PlayBar(out, kTune[bar], float(bar) * kBarLength);
}

// The callback holds copies of `play` and `peak`, so it doesn't depend on this call's arguments.
// Scaling must come last, when the overlapping layers have been summed.
Engine::Clip Make(void (*play)(Out), float seconds, float peak) {
    return std::make_shared<Engine::AudioClip>(seconds, [=](Out out) {
        play(out);
        Normalise(out, peak);
    });
}

struct Library {
    // The keys are views of string literals, which outlive the map. "Engine" is the key for
    // `Motor`.
    const std::map<std::string_view, Engine::Clip> effects{
        {"Click", Make(Click, 0.1f, 0.3f)},     {"Fanfare", Make(Fanfare, 1.8f, 0.5f)},
        {"Sigh", Make(Sigh, 1.4f, 0.4f)},       {"Coins", Make(Coins, 0.75f, 0.22f)},
        {"Sparkle", Make(Sparkle, 0.7f, 0.3f)}, {"Footsteps", Make(Footsteps, 0.56f, 0.1f)},
        {"Swirl", Make(Swirl, 0.8f, 0.35f)},    {"Bubbles", Make(Bubbles, 0.9f, 0.35f)},
        {"Lift", Make(Lift, 1.f, 0.35f)},       {"Engine", Make(Motor, 0.55f, 0.3f)},
        {"Bump", Make(Bump, 0.32f, 0.45f)},
    };
    const Engine::Clip music = Make(Tune, float(std::size(kTune)) * kBarLength, 0.4f);
};

} // namespace

Engine::Clip Find(std::string_view name) {
    const auto& effects = Engine::PerRun<Library>().effects;
    const auto found = effects.find(name);
    return found == effects.end() ? nullptr : found->second;
}

Engine::Clip Music() {
    return Engine::PerRun<Library>().music;
}

} // namespace Art::Sounds
