#pragma once

#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"

#include <span>

namespace Zor {

/// The ids by which game code names a sound.
struct SoundEvent {
    static constexpr int None = 0;
    static constexpr int ButtonClicked = 1;
    static constexpr int ButtonDisable = 2;
    static constexpr int Win = 3;
    static constexpr int Lose = 4;
    static constexpr int CurrencyCounting = 5;
    static constexpr int StarCouting = 6;
    static constexpr int NewRank = 7;
    static constexpr int NewUnlocked = 8;
    static constexpr int Background = 11;
    static constexpr int Walk = 12;
    static constexpr int Booster_Shuffle = 13;
    static constexpr int Booster_AutoAssign = 14;
    static constexpr int Booster_Priority = 15;
    static constexpr int CarDrive = 16;
    static constexpr int CarImpact = 17;
    static constexpr int Revive = 18;
};

struct SoundInfo {
    int eventId = SoundEvent::None;
    Clip clip;

    void Read(const JsonField& json);
};

/// The sound table: which clip each sound id plays.
class SoundData : public SingletonResourcesScriptable<SoundData> {
public:
    /// The clip of the first row with that id; empty when there is none.
    static Clip GetSound(std::span<const SoundInfo> arrayData, int eventId);
    Clip GetSound(int eventId) const { return GetSound(data, eventId); }

    void Read(const JsonField& json);

    std::vector<SoundInfo> data;
};

} // namespace Zor
