/*
 * Reads and writes the player's saved record through the store's typed getters and setters. Reads
 * go through ReadOr, so a missing or damaged value becomes the default given there. The coin,
 * cash, gem, ticket and key balances are written by SetBalance, which also announces the change.
 * The only state held in memory is the per-run State, for the first-install answer and the damaged
 * keys already reported.
 */
#include "player/UserData.h"

#include "core/EventDispatcher.h"

#include <fmt/core.h>

#include <limits>
#include <set>

namespace Zor {
namespace {

// These strings are the names inside existing saves; changing one makes the old value unreachable.
constexpr std::string_view kLevel = "CurrentLevel";
constexpr std::string_view kKeys = "CurrentKey";
constexpr std::string_view kLastLevelHasKey = "LastLevelHasKey";
constexpr std::string_view kPlayTimes = "PlayTimes";
constexpr std::string_view kCompletedTutorial = "CompletedTutorial";
constexpr std::string_view kConsent = "GDPR";
constexpr std::string_view kMessagingToken = "FCMToken";

// Only a default for reading: nothing is stored until the first SetCoin, so a new player who
// spends 50 is saved with 150.
constexpr std::uint64_t kStartingCoins = 200;

struct State {
    bool firstInstall = false;
    std::set<std::string, std::less<>> damagedKeys;
};

std::string BoosterKey(BoosterType type) {
    return fmt::format("BoosterAmount_{}", ToString(type));
}

// Stores first and announces second, so a listener that reads the balance back gets the new one.
template <class Changed>
void SetBalance(std::string_view key, std::uint64_t value, bool showCounting) {
    UserData::SetULong(key, value);
    EventDispatcher::Instance()->Dispatch(Changed{showCounting});
}

/// True when the marker was absent until this call. Only its presence counts.
bool PlaceMarker(std::string_view key) {
    if (UserData::HasKey(key)) return false;
    UserData::SetBool(key, false);
    return true;
}

} // namespace

int UserData::CurrentLevel() {
    return ReadOr(GetInt, kLevel, 1);
}

void UserData::SetLevel(int levelName) {
    SetInt(kLevel, levelName);
}

void UserData::IncreaseCurrentLevel() {
    // Stops at the largest int, where adding 1 would overflow.
    if (const int level = CurrentLevel(); level < std::numeric_limits<int>::max()) SetLevel(level + 1);
}

std::uint64_t UserData::CurrentCoin() {
    return ReadOr(GetULong, CurrentCoinKey, kStartingCoins);
}

std::uint64_t UserData::CurrentCash() {
    return ReadOr(GetULong, CurrentCashKey, 0);
}

std::uint64_t UserData::CurrentGem() {
    return ReadOr(GetULong, CurrentGemKey, 0);
}

std::uint64_t UserData::CurrentTicket() {
    return ReadOr(GetULong, CurrentTicketKey, 0);
}

void UserData::SetCoin(std::uint64_t value, bool showCountingEff) {
    SetBalance<OnCoinChanged>(CurrentCoinKey, value, showCountingEff);
}

void UserData::SetCash(std::uint64_t value, bool showCountingEff) {
    SetBalance<OnCashChanged>(CurrentCashKey, value, showCountingEff);
}

void UserData::SetGem(std::uint64_t value, bool showCountingEff) {
    SetBalance<OnGemChanged>(CurrentGemKey, value, showCountingEff);
}

void UserData::SetTicket(std::uint64_t value, bool showCountingEff) {
    SetBalance<OnTicketChanged>(CurrentTicketKey, value, showCountingEff);
}

std::uint64_t UserData::CurrentKey() {
    return ReadOr(GetULong, kKeys, 0);
}

void UserData::IncreaseCurrentKey(std::uint64_t value, bool showCountingEff) {
    SetBalance<OnKeyChanged>(kKeys, CurrentKey() + value, showCountingEff);
}

int UserData::LastLevelHasKey() {
    return ReadOr(GetInt, kLastLevelHasKey, 1);
}

void UserData::SetLastLevelHasKey(int level) {
    SetInt(kLastLevelHasKey, level);
}

int UserData::GetBoosterAmount(BoosterType type) {
    // A booster with no entry reads as -1, which keeps "never used" apart from 0, "used up".
    return ReadOr(GetInt, BoosterKey(type), kBoosterNeverUsed);
}

void UserData::SetBoosterAmount(BoosterType type, int value) {
    SetInt(BoosterKey(type), value);
}

std::uint64_t UserData::PlayTimes() {
    return ReadOr(GetULong, kPlayTimes, 0);
}

void UserData::SetPlayTimes(std::uint64_t value) {
    SetULong(kPlayTimes, value);
}

void UserData::IncreasePlayTimes() {
    SetPlayTimes(PlayTimes() + 1);
}

bool UserData::FirstInstall() {
    // A reference into the run's state. The first call of the first run places the marker and sets
    // the flag, and later calls in that run answer from the flag. In later runs the marker is
    // already there, so the flag stays false.
    bool& firstInstall = PerRun<State>().firstInstall;
    if (!firstInstall) firstInstall = PlaceMarker("FirstInstall");
    return firstInstall;
}

bool UserData::FirstSession() {
    // Keeps no flag, unlike FirstInstall, so a second call in the same run already answers false.
    return PlaceMarker("FirstSession");
}

bool UserData::IsCompletedTutorial() {
    return ReadOr(GetBool, kCompletedTutorial, false);
}

void UserData::SetIsCompletedTutorial(bool value) {
    SetBool(kCompletedTutorial, value);
}

bool UserData::GDPRConsentRequested() {
    return HasKey(kConsent);
}

bool UserData::GDPRConsentStatus() {
    // Also true while no answer is stored; GDPRConsentRequested tells the two cases apart.
    return ReadOr(GetBool, kConsent, true);
}

void UserData::SetGDPRConsentStatus(bool value) {
    SetBool(kConsent, value);
}

std::string UserData::FCMToken() {
    return ReadOr(GetString, kMessagingToken, "");
}

void UserData::SetFCMToken(std::string_view token) {
    SetString(kMessagingToken, token);
}

void UserData::ReportDamaged(std::string_view key, const DataError& error) {
    // Inserting succeeds only once per key and run, so a value that is read often logs a single
    // line.
    if (PerRun<State>().damagedKeys.emplace(key).second)
        Logs::LogError(
            fmt::format("[UserData] \"{}\" is damaged and reads as its default. {}", key, error.what()));
}

} // namespace Zor
