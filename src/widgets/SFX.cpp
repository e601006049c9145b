/*
 * Plays music and sound effects and vibrates the device, each subject to its own stored
 * preference. Simple effects share one source, while PlayOnHandle takes a source from a pool and
 * files it in soundSFXs under a handle, with the routine that will end it. StopSound takes the
 * entry out again, whether the clip has run its length, a caller asks or a scene has loaded. Music
 * has a source of its own, whose clip and volume also serve as the memory of what to resume.
 */
#include "widgets/SFX.h"

#include "art/Sounds.h"
#include "core/PoolManager.h"
#include "core/Yielder.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "services/Device.h"

#include <fmt/core.h>

namespace Zor {
namespace {

constexpr const char* kMusicKey = "MusicEnable";
constexpr const char* kSoundKey = "SoundEnable";
constexpr const char* kVibrateKey = "VibrateEnable";

constexpr float kMusicVolume = 0.5f;
constexpr std::chrono::milliseconds kSelectionTick{50};
constexpr std::chrono::milliseconds kHeavyVibration{100};

bool IsOn(const char* key) {
    // A preference that was never stored counts as on.
    return Prefs::GetInt(key, 1) == 1;
}

// Starts from the current volume, so a fade that replaces another goes on without a jump. The
// tween belongs to the source, and Tweens::Kill on that source stops it.
Tween Fade(AudioSource& source, float to, float seconds) {
    return Tweens::Value(source, source.Volume(), to, seconds,
                         [&source](float volume) { source.SetVolume(volume); });
}

Services::Device& Phone() {
    return Services::Get<Services::Device>();
}

} // namespace

void SFX::Build(Node& node) {
    auto& music = node.AddChild("Music").Add<AudioSource>();
    music.SetClip(Art::Sounds::Music());
    music.SetLoop(true);
    // PlayBgMusic without arguments reads the clip and volume back from the source, so these are
    // the values that OnAwake starts with.
    music.SetVolume(kMusicVolume);

    auto& sfx = node.Add<SFX>();
    sfx.audioSourceBMG = music;
    sfx.audioSourceSFX = node.AddChild("Effects").Add<AudioSource>();
}

void SFX::OnAwake() {
    Phone().InitVibration();
    // The effects are made ahead of the music, which takes far longer than all of them.
    if (const Ref<SoundData> table = SoundData::Instance())
        for (const SoundInfo& row : table->data)
            Audio::Prepare(row.clip);
    PlayBgMusic();

    pooledSource = Template("Effects", [](Node& node) { node.Add<AudioSource>(); });
    PoolExtensions::RegisterPool(pooledSource);
    Scenes::Loaded().Connect(*this, [this](int) { OnSceneLoaded(); });
}

void SFX::OnSceneLoaded() {
    // StopSound removes the entry, which would invalidate a running iterator; taking the first one
    // each time empties the map.
    while (!soundSFXs.empty())
        StopSound(soundSFXs.begin()->first);
    // Numbering may restart only once the map is empty, or a new sound could overwrite the entry
    // of one still playing.
    soundIdIncremental = 0;
}

bool SFX::MusicEnable() const {
    return IsOn(kMusicKey);
}

bool SFX::SoundEnable() const {
    return IsOn(kSoundKey);
}

bool SFX::VibrateEnable() const {
    return IsOn(kVibrateKey);
}

void SFX::SetMusicEnable(bool enable) {
    // Stored before the music starts, because PlayBgMusic reads the preference back.
    Prefs::SetInt(kMusicKey, enable);
    if (enable)
        PlayBgMusic();
    else
        PauseBgMusic();
}

void SFX::SetSoundEnable(bool enable) {
    // Read when a sound starts; those already playing run on.
    Prefs::SetInt(kSoundKey, enable);
}

void SFX::SetVibrateEnable(bool enable) {
    Prefs::SetInt(kVibrateKey, enable);
}

Clip SFX::ClipOf(int eventId) {
    const Ref<SoundData> table = SoundData::Instance();
    // Without a table the clip is null, which the play methods ignore.
    return table ? table->GetSound(eventId) : nullptr;
}

void SFX::PlaySound(int soundEventId, float volume) {
    PlaySound(ClipOf(soundEventId), volume);
}

void SFX::PlaySound(const Clip& clip, float volume) {
    if (SoundEnable() && clip && audioSourceSFX) audioSourceSFX->PlayOneShot(clip, volume);
}

int SFX::PlayOnHandle(const Clip& clip, bool loop, float volume) {
    if (!SoundEnable() || !clip || !audioSourceSFX) return kNoSound;

    // Under this node, so that the source outlives the scene and can be recycled after a load.
    AudioSource& source = *PoolExtensions::Spawn<AudioSource>(pooledSource, {.parent = &Owner()});
    const int soundId = SoundIdIncremental();
    source.Owner().SetName(fmt::format("SFX-{}-{}", soundId, clip->Length()));
    source.SetClip(clip);
    source.SetLoop(loop);
    source.SetVolume(volume);
    source.Play();
    // A looping sound gets no timer and plays until StopSound or the next scene load. Otherwise a
    // clip of 1.5 s is stopped after 1.5 s.
    soundSFXs[soundId] = {source, loop ? RoutineId{} : StartRoutine(StopAfter(soundId, clip->Length()))};
    return soundId;
}

Routine SFX::StopAfter(int soundId, float seconds) {
    co_await Yielder::Wait(seconds);
    StopSound(soundId);
}

void SFX::StopSound(int soundId) {
    // A handle that is unknown or already stopped finds no entry, so stopping twice does no harm.
    const auto entry = soundSFXs.extract(soundId);
    if (!entry) return;
    const auto& [source, completion] = entry.mapped();
    // Left running, it would later stop whichever sound has this handle or this source by then.
    StopRoutine(completion);
    if (!source) return;
    // Clears what this sound set, so the pool does not hold on to the clip or hand out a looping
    // source.
    source->SetClip(nullptr);
    source->SetLoop(false);
    PoolExtensions::Recycle(*source);
}

void SFX::PlayBgMusic() {
    if (audioSourceBMG) PlayBgMusic(audioSourceBMG->GetClip(), audioSourceBMG->Volume());
}

void SFX::PlayBgMusic(int eventId, float volume) {
    PlayBgMusic(ClipOf(eventId), volume);
}

void SFX::PlayBgMusic(const Clip& bgm, float volume) {
    if (!audioSourceBMG) return;
    AudioSource& music = *audioSourceBMG;
    // A different clip is swapped in at zero volume, between a fade-out and a fade-in, so the
    // change takes twice fadeTime.
    if (music.IsPlaying() && music.GetClip() != bgm) {
        Tweens::Kill(music);
        Fade(music, 0, fadeTime).OnComplete(WhileAlive([this, &music, bgm, volume] {
            music.SetClip(bgm);
            Fade(music, volume, fadeTime);
            // Asked again here because the preference may have changed during the fade-out.
            if (MusicEnable()) music.Play();
        }));
        return;
    }
    // Set even while music is off, so that switching it on later starts this clip at this volume.
    music.SetClip(bgm);
    music.SetVolume(volume);
    if (MusicEnable()) music.Play();
}

void SFX::PauseBgMusic() {
    if (audioSourceBMG) audioSourceBMG->Pause();
}

void SFX::StopBgMusic() {
    if (!audioSourceBMG) return;
    // A fade-out left running would switch clips when it ends and start the music again.
    Tweens::Kill(*audioSourceBMG);
    audioSourceBMG->Stop();
}

void SFX::VibrateSelection() {
    if (VibrateEnable()) Phone().Vibrate(kSelectionTick);
}

void SFX::Vibrate(bool heavy) {
    // A heavy vibration lasts 100 ms; a light one passes no duration and leaves it to the device
    // service.
    if (VibrateEnable()) Phone().Vibrate(heavy ? std::optional(kHeavyVibration) : std::nullopt);
}

} // namespace Zor
