/*
 * Tracks what is playing by its own clock and mirrors it in mixer voices when there is an output.
 * Play and PlayOneShot start voices, the setters pass changes on, and Update advances the clock
 * and drops what has run out. Positions are never read back from the mixer, so the two run side by
 * side from the moment a voice starts.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Without a mixer it answers the default id, which matches no voice, so later changes and stops
// need no special case.
VoiceId StartVoice(const Clip& clip, float volume, bool loop, double fromSeconds) {
    Audio::Prepare(clip);
    Mixer* mixer = Audio::Output();
    return mixer ? mixer->Start(clip, volume, loop, fromSeconds) : VoiceId{};
}

void StopVoice(VoiceId voice) {
    if (Mixer* mixer = Audio::Output()) mixer->Stop(voice);
}

} // namespace

void AudioSource::SetClip(Clip clip) {
    // Setting the same clip again leaves it playing. A new one waits for Play, and one-shots sound
    // on either way.
    if (clip == this->clip) return;
    Rewind();
    this->clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    this->loop = loop;
    UpdateVoices();
}

void AudioSource::SetVolume(float volume) {
    this->volume = std::clamp(volume, 0.f, 1.f);
    UpdateVoices();
}

void AudioSource::Play() {
    // Play on a playing source does not restart it.
    if (playing || !clip || !Enabled() || !Owner().IsActive()) return;
    playing = true;
    voice = StartVoice(clip, volume, loop, position);
}

void AudioSource::Pause() {
    playing = false;
    // The id is cleared as the voice is stopped, so later volume changes cannot reach the old
    // voice while it fades.
    StopVoice(std::exchange(voice, {}));
}

void AudioSource::Rewind() {
    Pause();
    position = 0;
}

void AudioSource::Stop() {
    Rewind();
    for (const OneShot& shot : std::exchange(oneShots, {}))
        StopVoice(shot.voice);
}

void AudioSource::PlayOneShot(const Clip& shot, float volumeScale) {
    if (!shot || !Enabled() || !Owner().IsActive()) return;
    // The scale is kept beside the voice so that UpdateVoices can work out the loudness again:
    // volume 0.5 and scale 0.8 give 0.4.
    oneShots.push_back({shot, StartVoice(shot, volume * volumeScale, false, 0), volumeScale, shot->Length()});
}

std::vector<Clip> AudioSource::OneShots() const {
    std::vector<Clip> clips;
    for (const OneShot& shot : oneShots)
        clips.push_back(shot.clip);
    return clips;
}

// A voice that has played out ends by itself, so the device's latency never cuts off its tail.
void AudioSource::Update() {
    for (OneShot& shot : oneShots)
        shot.secondsLeft -= Time::RealDelta();
    std::erase_if(oneShots, [](const OneShot& shot) { return shot.secondsLeft <= 0; });

    if (!playing) return;
    position += Time::RealDelta();
    if (position < clip->Length()) return;
    // With a clip of 2 seconds and a position of 2.1, a loop goes on at 0.1, while a single
    // playing ends and returns to 0. The mixer wraps its own voice, so none is started here.
    playing = loop;
    position = loop ? std::fmod(position, clip->Length()) : 0;
}

void AudioSource::UpdateVoices() const {
    Mixer* mixer = Audio::Output();
    if (!mixer) return;
    mixer->Change(voice, volume, loop);
    for (const OneShot& shot : oneShots)
        mixer->Change(shot.voice, volume * shot.volumeScale, false);
}

} // namespace Engine
