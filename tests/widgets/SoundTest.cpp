/*
 * Checks the sound effects and music at two levels: what SFX does with its sources, handles and
 * stored switches, and what the clips and the mixer yield as samples. Sounds played without a loop
 * argument go to audioSourceSFX as one-shots, while the others get a source from a pool and a
 * handle for StopSound. Most tests only step time; the last one connects the mixer and pulls the
 * samples itself.
 */
#include "art/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/host/Application.h"
#include "engine/storage/Prefs.h"
#include "support/EngineFixture.h"
#include "support/StandIns.h"
#include "widgets/Controls.h"
#include "widgets/SFX.h"

#include <set>
#include <thread>

namespace {

using namespace Zor;

// The events that have a clip. Revive is left out: the tests use it as a sound that cannot be
// played.
constexpr int kPlayed[] = {SoundEvent::ButtonClicked,
                           SoundEvent::Win,
                           SoundEvent::Lose,
                           SoundEvent::CurrencyCounting,
                           SoundEvent::StarCouting,
                           SoundEvent::Walk,
                           SoundEvent::Booster_Shuffle,
                           SoundEvent::Booster_AutoAssign,
                           SoundEvent::Booster_Priority,
                           SoundEvent::CarDrive,
                           SoundEvent::CarImpact};

// The projection only steers the comparison, and max returns the sample itself, so the outer abs
// is needed: for 0.2 and -0.5 it returns -0.5, and the peak is 0.5. The samples must not be empty.
float Peak(std::span<const float> samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

class Sound : public Testing::EngineFixture {
protected:
    Sound() {
        RegisterWidgetResources();
        Scenes::Register("Empty", [](Node&) {});
    }

    static SFX& Sfx() { return *SFX::Instance(); }
    static AudioSource& Music() { return *Sfx().audioSourceBMG; }
    static Clip ClipOf(int id) { return SoundData::Instance()->GetSound(id); }

    // Counts the playing sources apart from the music, which would otherwise add one to each
    // result.
    static int SoundsOnHandles() {
        return int(std::ranges::count_if(Scenes::FindAll<AudioSource>(), [](const AudioSource* source) {
            return source->IsPlaying() && source != &Music();
        }));
    }
};

TEST_F(Sound, OneShotsOverlapAndEndInRealTimeWithoutBeingSynthesised) {
    // With game time halted, the click still ends within the half second below, so one-shots run
    // in real time.
    Time::SetScale(0);
    Sfx().PlaySound(SoundEvent::Win, 1);
    Sfx().PlaySound(SoundEvent::ButtonClicked);
    Sfx().PlaySound(SoundEvent::Revive);
    EXPECT_EQ(Sfx().audioSourceSFX->OneShots().size(), 2u);
    RunFor(0.5);
    EXPECT_THAT(Sfx().audioSourceSFX->OneShots(), testing::ElementsAre(ClipOf(SoundEvent::Win)));
    // The end of a sound is known without its samples, which are not made as long as no mixer asks
    // for them.
    EXPECT_FALSE(ClipOf(SoundEvent::Win)->IsReady());
    EXPECT_FALSE(Music().GetClip()->IsReady());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Sound, ALoopPlaysUntilItIsStoppedOrASceneLoads) {
    EXPECT_EQ(Sfx().PlaySound(SoundEvent::Revive, true), SFX::kNoSound);
    const int first = Sfx().PlaySound(SoundEvent::Walk, true, 0.5f);
    EXPECT_EQ(Sfx().PlaySound(SoundEvent::Walk, true, 0.5f), 2);
    RunFor(3);
    // Stopping kNoSound does nothing, so callers need not test the handle they got.
    Sfx().StopSound(SFX::kNoSound);
    EXPECT_EQ(SoundsOnHandles(), 2);
    Sfx().StopSound(first);
    EXPECT_EQ(SoundsOnHandles(), 1);

    Scenes::Load(0);
    EXPECT_EQ(SoundsOnHandles(), 0);
    EXPECT_TRUE(Music().IsPlaying());
    // Loading a scene frees the handles, and numbering begins at 1 again.
    EXPECT_EQ(Sfx().PlaySound(SoundEvent::Walk, true), 1);
    // The four are the music, the one-shots and the two sources made for the first pair of loops;
    // passing true counts idle ones too.
    EXPECT_EQ(Scenes::FindAll<AudioSource>(true).size(), 4u) << "sources are reused";
}

TEST_F(Sound, TheEndOfAnEarlierSoundLeavesItsHandleAndSourceAlone) {
    // This sound is stopped long before its natural end, and the next is cut off by the scene
    // load. When those ends come due, they must not stop the walks that have since taken over the
    // handles and sources.
    Sfx().StopSound(Sfx().PlaySound(SoundEvent::CarDrive, false));
    Sfx().PlaySound(SoundEvent::CarDrive, false);
    Scenes::Load(0);
    Sfx().PlaySound(SoundEvent::Walk, true);
    Sfx().PlaySound(SoundEvent::Walk, true);
    Sfx().PlaySound(SoundEvent::CarDrive, false);
    RunFor(2);
    EXPECT_EQ(SoundsOnHandles(), 2);
    EXPECT_EQ(Scenes::FindAll<AudioSource>().size(), 4u) << "the one that ended is back in the pool";
}

TEST_F(Sound, TheSwitchesSilenceWhatTheyNameAndAreKept) {
    Sfx().VibrateSelection();
    RunFor(1);
    Sfx().SetMusicEnable(false);
    Sfx().SetVibrateEnable(false);
    // The value goes straight into the preferences, and the next PlaySound already obeys it.
    Prefs::SetInt("SoundEnable", 2);
    Sfx().PlaySound(SoundEvent::Win);
    Sfx().VibrateSelection();
    Sfx().Vibrate(true);
    RunFor(1);
    EXPECT_EQ(Sfx().PlaySound(SoundEvent::Walk, true), SFX::kNoSound);
    EXPECT_THAT(Sfx().audioSourceSFX->OneShots(), testing::IsEmpty());
    // Only the call made before the switch went off reached the device.
    EXPECT_EQ(Testing::ReadJournal("device", "Vibrate").size(), 1u);

    Sfx().SetMusicEnable(true);
    EXPECT_TRUE(Music().IsPlaying());
    // The music ran for one second before the pause, and the second spent silent does not count.
    EXPECT_NEAR(Music().Position(), 1, 0.05) << "it goes on where it was paused";

    Sfx().SetMusicEnable(false);
    // After a restart the switches can come only from what was stored.
    Restart();
    RegisterWidgetResources();
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_FALSE(Sfx().VibrateEnable());
}

TEST_F(Sound, OtherMusicIsReachedByACrossFadeInGameTime) {
    const Clip tune = Music().GetClip();
    Sfx().PlayBgMusic(tune, 0.8f);
    Sfx().PlayBgMusic(SoundEvent::Win, 0.6f);
    Time::SetScale(0);
    // A whole second passes with game time halted and the volume does not move.
    RunFor(1);
    EXPECT_EQ(Music().Volume(), 0.8f);
    Time::SetScale(1);
    // The change goes through near silence: the old tune is under 0.1 after 0.45 s, and at 1.1 s
    // the new one has reached its 0.6.
    RunFor(0.45);
    EXPECT_EQ(Music().GetClip(), tune);
    EXPECT_LT(Music().Volume(), 0.1f);
    RunFor(0.65);
    EXPECT_EQ(Music().GetClip(), ClipOf(SoundEvent::Win));
    EXPECT_FLOAT_EQ(Music().Volume(), 0.6f);
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(Sound, EveryEffectIsItsOwnSoftClipFromSilenceToSilence) {
    std::set<Clip> clips;
    for (const int id : kPlayed) {
        SCOPED_TRACE(id);
        // The insert fails if two events share a clip; the assertion also keeps a null clip from
        // being read below.
        ASSERT_TRUE(ClipOf(id) && clips.insert(ClipOf(id)).second);
        const auto samples = ClipOf(id)->Samples();
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.05f), testing::Lt(0.6f)));
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
    }
}

TEST_F(Sound, TheMusicJoinsWithoutAClick) {
    const Clip music = Art::Sounds::Music();
    const auto samples = music->Samples();
    // When the loop wraps, the first sample has to continue the last step. If the music ends on
    // 0.10 and 0.11, the slope is 0.01 and it should begin near 0.12.
    const float slope = samples.back() - samples[samples.size() - 2];
    EXPECT_GE(music->Length(), 20);
    EXPECT_NEAR(samples.front(), samples.back() + slope, 0.001f);
}

using SoundThreaded = Sound;

TEST_F(SoundThreaded, ACrowdedMixNeverClipsAndAPauseSilencesIt) {
    Mixer& mixer = Audio::Connect();
    // Rendering is what moves the mix forward, so a discarded result still uses up its time.
    const auto render = [&](double seconds) {
        std::vector<float> mix(std::size_t(seconds * kSampleRate));
        mixer.Render(mix);
        return mix;
    };
    // The music is prepared while this loop runs; yielding leaves time to the thread that does it.
    while (!Music().GetClip()->IsReady()) {
        render(0.01);
        std::this_thread::yield();
    }
    for (int walker = 0; walker < 20; ++walker)
        Sfx().PlaySound(SoundEvent::Walk, true, 0.5f);
    EXPECT_LT(Peak(render(1)), 0.6f) << "a crowd alone leaves room for the effects";

    // Adds 44 one-shots, four of each effect, to the twenty walks.
    for (int round = 0; round < 4; ++round)
        for (const int id : kPlayed)
            Sfx().PlaySound(id);
    const std::vector<float> mix = render(2);
    EXPECT_NEAR(Peak(mix), Mixer::kCeiling, 1e-4f);
    const auto atCeiling =
        std::ranges::count_if(mix, [](float s) { return std::abs(s) > 0.999f * Mixer::kCeiling; });
    // Cutting off would flatten many samples at the ceiling; fewer than one in 200 may come close
    // to it.
    EXPECT_LT(atCeiling, std::ssize(mix) / 200) << "the peaks are turned down, not cut off";

    for (const bool paused : {true, false}) {
        Application::SetPaused(Application::PausedBy::System, paused);
        RunFrames();
        // Gives the change a moment to take effect before silence is measured.
        render(0.02);
        EXPECT_EQ(Peak(render(0.5)) == 0, paused);
    }
}

} // namespace
