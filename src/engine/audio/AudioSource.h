#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip that can be paused and looped, and any number of one-shots on top of it.
///
/// Sound runs in real time and stands still while the application is paused; what is playing is
/// the same with and without a device. Disabling the source stops it.
class AudioSource : public Component {
public:
    const Clip& GetClip() const { return clip; }
    /// A different clip stops the one that was set.
    void SetClip(Clip clip);

    bool Loop() const { return loop; }
    void SetLoop(bool loop);

    /// From 0 to 1. It scales the one-shots too.
    float Volume() const { return volume; }
    void SetVolume(float volume);

    /// Plays the clip from where it was paused, or else from its start.
    void Play();
    void Pause();
    /// Ends the clip and the one-shots.
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Seconds into the clip.
    double Position() const { return position; }

    void PlayOneShot(const Clip& shot, float volumeScale = 1);
    /// The one-shots that are sounding, oldest first.
    std::vector<Clip> OneShots() const;

private:
    struct OneShot {
        Clip clip;
        VoiceId voice;
        float volumeScale;
        float secondsLeft;
    };

    void Update() override;
    void OnDisable() override { Stop(); }
    void Rewind();
    void UpdateVoices() const;

    Clip clip;
    VoiceId voice{};
    std::vector<OneShot> oneShots;
    double position = 0;
    float volume = 1;
    bool loop = false;
    bool playing = false;
};

} // namespace Engine
