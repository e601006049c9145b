#pragma once

#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "widgets/SoundData.h"

#include <map>

namespace Zor {

/// The one place where the game makes sound and vibrates. Music starts with it. Main thread only.
class SFX : public SingletonBehaviourResourcesDontDestroy<SFX> {
public:
    /// The handle of a sound that did not play.
    static constexpr int kNoSound = -1;

    static void Build(Node& node);

    /// The player's three switches, kept across runs. The music follows its switch at once, the
    /// others from their next use.
    bool MusicEnable() const;
    bool SoundEnable() const;
    bool VibrateEnable() const;
    void SetMusicEnable(bool enable);
    void SetSoundEnable(bool enable);
    void SetVibrateEnable(bool enable);

    /// Plays an effect once, on top of whatever is playing. An unknown id plays nothing.
    void PlaySound(int soundEventId, float volume = 1);
    void PlaySound(const Clip& clip, float volume = 1);

    /// Plays an effect that can be stopped. The handle is good until then, until the end of a clip
    /// that does not loop, or until the next scene load, after which handles start again at 1.
    /// (A template only so that a volume written as `1` is never taken for `loop`.)
    int PlaySound(int soundEventId, std::same_as<bool> auto loop, float volume = 1) {
        return PlayOnHandle(ClipOf(soundEventId), loop, volume);
    }
    int PlaySound(const Clip& clip, std::same_as<bool> auto loop, float volume = 1) {
        return PlayOnHandle(clip, loop, volume);
    }

    /// A handle that is not in use does nothing.
    void StopSound(int soundId);
    void StopCurrentSound() {}

    /// Takes the next handle.
    int SoundIdIncremental() { return ++soundIdIncremental; }

    /// Plays the music that is set. Other music than the one playing is reached by a cross-fade
    /// in game time.
    void PlayBgMusic();
    void PlayBgMusic(const Clip& bgm, float volume = 1);
    void PlayBgMusic(int eventId, float volume);
    void PauseBgMusic();
    void StopBgMusic();

    void VibrateSelection();
    void Vibrate(bool heavy = false);

    Ref<AudioSource> audioSourceBMG;
    Ref<AudioSource> audioSourceSFX;
    /// Each half of a cross-fade, in seconds.
    float fadeTime = 0.5f;

private:
    struct Playing {
        Ref<AudioSource> source;
        /// Waits for the end of a clip that does not loop.
        RoutineId completion{};
    };

    static Clip ClipOf(int eventId);

    void OnAwake() override;
    void OnSceneLoaded();
    int PlayOnHandle(const Clip& clip, bool loop, float volume);
    Routine StopAfter(int soundId, float seconds);

    Template pooledSource;
    std::map<int, Playing> soundSFXs;
    int soundIdIncremental = 0;
};

} // namespace Zor
