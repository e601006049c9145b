#pragma once

#include "core/Events.h"
#include "game/Parkora.h"

namespace Zor {

/// What the parts of a level, and the screens around it, tell each other.
struct GameEvents {
    using Car = Ref<Tovrin::Parkora::CarCtrl>;

    struct OnGameStart {};
    struct OnGameEnd {
        bool isWin = false;
    };
    struct OnGamePause {};
    struct OnGameResume {};
    /// A revive has been granted.
    struct OnGameRevive {};
    /// Sent by the lose screen; nothing listens.
    struct OnReviveEvent {};

    struct OnSlotUnlocked {
        Ref<Tovrin::Parkora::SlotParking> slot;
    };
    /// A car has reached the parking entry.
    struct OnTakePlaceEvent {
        Car carCtrl;
        bool usePriority = false;
    };
    /// A car stands in its slot; a passenger takes `timeJoin` seconds to reach it.
    struct OnEnterCarEvent {
        Car carCtrl;
        float timeJoin = 0;
    };
    /// A full car has begun to depart.
    struct OnCheckWinEvent {};
    /// Every slot is taken, and nobody is on the way to a car.
    struct OnCheckLoseEvent {};
    struct OnUseTunnelEvent {
        bool isInTunnel = false;
        int tunnelUseID = 0;
        int sortTunnel = 0;
        Car carCtrl;
    };
    /// The number of passengers who have yet to board.
    struct OnClientLeftEvent {
        int currentClient = 0;
    };
    struct OnGameTutorial {
        bool isActive = false;
        std::string desc;
    };
    struct OnCollectKey {
        bool hasKey = false;
    };
};

} // namespace Zor
