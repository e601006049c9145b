#pragma once

#include "core/SecureData.h"
#include "player/PlayerEnums.h"

namespace Zor {

/// The player's record. Nothing is cached: every read and write goes to the store. A value that
/// cannot be decoded reads as its default, after one error line. Main thread only.
class UserData : public Core::Data::SecureData {
public:
    /// The change events; `showCounting` asks for the counting sound.
    struct OnCoinChanged {
        bool showCounting = false;
    };
    struct OnCashChanged {
        bool showCounting = false;
    };
    struct OnGemChanged {
        bool showCounting = false;
    };
    struct OnTicketChanged {
        bool showCounting = false;
    };
    struct OnKeyChanged {
        bool showCounting = false;
    };

    static constexpr std::string_view CurrentCashKey = "CurrentCash";
    static constexpr std::string_view CurrentCoinKey = "CurrentCoin";
    static constexpr std::string_view CurrentGemKey = "CurrentGem";
    static constexpr std::string_view CurrentTicketKey = "CurrentTicket";

    /// The amount of a booster whose free first use is still open.
    static constexpr int kBoosterNeverUsed = -1;

    static int CurrentLevel();
    static void SetLevel(int levelName);
    static void IncreaseCurrentLevel();

    /// The setters store the balance as given: whoever spends checks first.
    static std::uint64_t CurrentCoin();
    static std::uint64_t CurrentCash();
    static std::uint64_t CurrentGem();
    static std::uint64_t CurrentTicket();
    static void SetCoin(std::uint64_t value, bool showCountingEff = true);
    static void SetCash(std::uint64_t value, bool showCountingEff = true);
    static void SetGem(std::uint64_t value, bool showCountingEff = true);
    static void SetTicket(std::uint64_t value, bool showCountingEff = true);

    static std::uint64_t CurrentKey();
    static void IncreaseCurrentKey(std::uint64_t value = 1, bool showCountingEff = true);
    static int LastLevelHasKey();
    static void SetLastLevelHasKey(int level);

    static int GetBoosterAmount(BoosterType type);
    static void SetBoosterAmount(BoosterType type, int value);

    static std::uint64_t PlayTimes();
    static void SetPlayTimes(std::uint64_t value);
    static void IncreasePlayTimes();

    /// True throughout the first run on this device, and never after.
    static bool FirstInstall();
    /// True at the very first read only.
    static bool FirstSession();
    static bool IsCompletedTutorial();
    static void SetIsCompletedTutorial(bool value);

    /// Whether an answer to the consent question is stored.
    static bool GDPRConsentRequested();
    static bool GDPRConsentStatus();
    static void SetGDPRConsentStatus(bool value);

    static std::string FCMToken();
    static void SetFCMToken(std::string_view token);

    /// Reads any key with one of the store's getters, and answers `defaultValue` if it is damaged.
    template <class Value, class Default>
    static Value ReadOr(Value (*get)(std::string_view, Default), std::string_view key,
                        std::type_identity_t<Default> defaultValue) {
        try {
            return get(key, defaultValue);
        } catch (const DataError& error) {
            ReportDamaged(key, error);
            return Value(defaultValue);
        }
    }

private:
    static void ReportDamaged(std::string_view key, const DataError& error);
};

} // namespace Zor
