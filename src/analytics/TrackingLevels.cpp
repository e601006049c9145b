/*
 * Turns the course of a level into analytics events and keeps progress and login counts in
 * SecureData. A start records the level and sets isPlayingInLevel, and further starts are refused
 * until LogZorEndLevel clears it. Play time is added up in stretches: a focus change closes the
 * running one into levelDuration, and the end of the level closes the last. LogRetention stands
 * apart and counts login days from stored dates.
 */
#include "analytics/Tracking.h"

#include "analytics/TrackingEvent.h"
#include "engine/host/Application.h"
#include "player/UserData.h"

namespace Zor {
namespace {

using namespace Api::Analytics;
using Core::Data::SecureData;

// These keys name stored values, so renaming one makes its value read as missing: 0 for a number,
// the present time for a date.
constexpr std::string_view kFirstLoginDateKey = "FIRST_LOGIN_DATE";
constexpr std::string_view kLastLoginDateKey = "LAST_LOGIN_DATE";
constexpr std::string_view kDaysPlayedKey = "TOTAL_DAYS_PLAYED";
constexpr std::string_view kLastCompletedKey = "last_completed_level";

// Only the early levels get events of their own, as the services limit the number of names.
constexpr int kLastMilestoneLevel = 20;
constexpr int kLastNamedLevel = 99;

std::string FailedCountKey(const std::string& levelId) {
    return "failed_level_" + levelId + "_count";
}

int StoredInt(std::string_view key) {
    return UserData::ReadOr(SecureData::GetInt, key, 0);
}

DateTime StoredDateOrNow(std::string_view key) {
    return UserData::ReadOr(SecureData::GetDateTime, key, DateTime::Now());
}

const char* WinText(bool win) {
    return win ? "true" : "false";
}

} // namespace

// The start methods nest and each makes this check. They pass because the flag is set only in the
// innermost, LogZorStartLevel.
bool Tracking::RefuseWhilePlaying() const {
    if (isPlayingInLevel)
        Log::Error("User still playing in level " + currentLevelId +
                   ". You must call 'LogEndLevel' before this.");
    return isPlayingInLevel;
}

void Tracking::LogLevelStart(int lv, bool hard) {
    if (RefuseWhilePlaying()) return;
    const TrackingEvent& names = EventName();
    const std::string id = std::to_string(lv);
    currentLevelIndex = lv;
    currentLevelId = id;
    isLevelHard = hard;

    if (lv <= kLastMilestoneLevel)
        LogEvent(names.af_level_start, names.af_level_id_param, id, Service::AppsFlyer);
    if (lv <= kLastNamedLevel) LogEvent(names.start_level_x + id, std::nullopt, Service::Firebase);
    // IncreasePlayTimes runs later, in LogZorStartLevel, so play_times here does not yet count
    // this play, while the one in zor_start_level does.
    LogEvent(names.level_start, ParameterBuilder::Create(names.level_id_param, lv)
                                    .Add("play_times", UserData::PlayTimes())
                                    .Add("restart", lv < UserData::CurrentLevel())
                                    .Add("current_gold", UserData::CurrentCoin())
                                    .Add("is_hard", isLevelHard));
    // False keeps the overload from sending level_start a second time.
    LogLevelStart(id, false);
}

void Tracking::LogLevelStart(Text lv, bool logEventStart) {
    if (RefuseWhilePlaying()) return;
    const TrackingEvent& names = EventName();
    currentLevelId = lv;
    if (logEventStart)
        LogEvent(names.level_start,
                 ParameterBuilder::Create(names.level_id_param, lv).Add("play_times", UserData::PlayTimes()));
    LogAdjust(names.aj_level_start);
    LogZorStartLevel(lv, std::nullopt);
}

void Tracking::LogZorStartLevel(Text levelId, const OptionalParameters& extraParams, Service service) {
    if (RefuseWhilePlaying()) return;
    levelDuration = 0;
    // Without focus the clock stays unset, and OnApplicationFocus starts it when focus comes.
    if (Application::HasFocus()) levelStartTime = Time::Wall();
    currentLevelId = levelId;
    isPlayingInLevel = true;

    ParameterBuilder set = extraParams.value_or(ParameterBuilder());
    AddLevelId(set);
    UserData::IncreasePlayTimes();
    LogEvent("zor_start_level", set.Add("play_times", UserData::PlayTimes()), service);
}

// An absent win is treated as a completion: it can raise the stored progress and gives "true" in
// level_end, but it skips LogLevelResult with its win and lose events.
void Tracking::LogLevelCompleted(std::optional<bool> win) {
    if (!isPlayingInLevel) return;
    const TrackingEvent& names = EventName();
    // Must be read before the last stretch is closed, since that makes levelDuration positive even
    // for a level played without a break.
    const bool resumed = levelDuration > 0;

    SetUserProperty(names.last_level,
                    currentLevelId.empty() ? std::to_string(currentLevelIndex) : currentLevelId);
    // The failure is stored before LogLevelResult reads the count, so a first failure reports
    // failcount 1.
    if (win == false)
        InCreaseLevelFailedCount(currentLevelId);
    else if (LastLevelCompleted() < currentLevelIndex)
        LogFirstCompletion();

    if (win)
        LogLevelResult(*win);
    else
        LogZorEndLevel(std::nullopt);

    LogEvent(names.level_end, ParameterBuilder::Create(names.level_id_param, LevelNumberOrId())
                                  .Add("resume_from_background", int(resumed))
                                  .Add(names.level_duration_param, levelDuration)
                                  .Add("win", WinText(win.value_or(true))));
}

// Runs when the level is above the stored best. With 4 stored, finishing level 5 sends
// "completed_level_5" and "checkpoint_5" under the default names and stores 5; level 21 skips
// those two events but does the rest.
void Tracking::LogFirstCompletion() {
    const TrackingEvent& names = EventName();
    if (currentLevelIndex <= kLastMilestoneLevel) {
        LogEvent(names.af_complete_level_x + std::to_string(currentLevelIndex), names.af_level_id_param,
                 currentLevelId, Service::AppsFlyer);
        // The running stretch is still open, so it is added here without closing it: 30.5 stored
        // and 12.2 running give 42 once the fraction is cut.
        LogEvent(names.checkpoint_x + currentLevelId,
                 ParameterBuilder::Create(names.level_id_param, currentLevelId)
                     .Add(names.level_duration_param, int(levelDuration + CurrentStretch())),
                 Service::Firebase);
    }
    SetLastLevelCompleted(currentLevelIndex);
    LogEvent(names.af_level_achieved, ParameterBuilder::Create(names.af_level_id_param, currentLevelId),
             Service::AppsFlyer);
    SetUserProperty(names.level_max, currentLevelId);
    // Widened before the addition so that the largest int does not overflow.
    SetUserProperty(names.current_level, std::to_string(std::int64_t(currentLevelIndex) + 1));
}

void Tracking::LogLevelResult(bool win) {
    const TrackingEvent& names = EventName();
    if (currentLevelIndex >= 1 && currentLevelIndex <= kLastNamedLevel)
        LogEvent((win ? names.win_level_x : names.lose_level_x) + currentLevelId, std::nullopt,
                 Service::Firebase);
    LogEvent(win ? names.af_level_win : names.af_level_lose, names.af_level_id_param, currentLevelId,
             Service::AppsFlyer);
    const int failCount = LevelFailedCount(currentLevelId);
    // Closes the last stretch and clears the playing flag, so it comes before the result that
    // carries the duration.
    LogZorEndLevel(ParameterBuilder::Create("win", WinText(win)).Add("failcount", failCount));

    ParameterBuilder result = ParameterBuilder::Create(names.level_id_param, LevelNumberOrId())
                                  .Add(names.level_duration_param, LevelDuration());
    if (!win) result.Add("failcount", failCount);
    LogAdjust(win ? names.aj_level_achieved : names.aj_level_fail);
    LogEvent(win ? names.win_level : names.lose_level, result);
}

// The exchange lets the first call end the level and makes a repeated one return. The resume flag
// must look at levelDuration before EndStretch adds the last stretch, and the duration is taken
// after it.
void Tracking::LogZorEndLevel(const OptionalParameters& extraParams, Service service) {
    if (!std::exchange(isPlayingInLevel, false)) return;
    ParameterBuilder set = extraParams.value_or(ParameterBuilder());
    AddLevelId(set);
    set.Add("resume_from_background", int(levelDuration > 0));
    EndStretch();
    LogEvent("zor_end_level", set.Add("durations", LevelDuration()), service);
}

void Tracking::AddLevelId(ParameterBuilder& set) const {
    if (!currentLevelId.empty()) set.Add("id", currentLevelId).Add("level_id", LevelNumberOrId());
}

Value Tracking::LevelNumberOrId() const {
    return currentLevelIndex > 0 ? Value(currentLevelIndex) : Value(currentLevelId);
}

// Time out of focus is not counted: 30 seconds played, 100 away and 12 more give 42. A repeated
// focus report closes the open stretch and starts another, so no time is lost.
void Tracking::OnApplicationFocus(bool focused) {
    if (!isPlayingInLevel) return;
    EndStretch();
    if (focused) levelStartTime = Time::Wall();
}

double Tracking::CurrentStretch() const {
    return levelStartTime ? std::chrono::duration<double>(Time::Wall() - *levelStartTime).count() : 0;
}

void Tracking::EndStretch() {
    levelDuration += CurrentStretch();
    levelStartTime.reset();
}

int Tracking::LastLevelCompleted() {
    return StoredInt(kLastCompletedKey);
}

void Tracking::SetLastLevelCompleted(int level) {
    if (level > LastLevelCompleted()) SecureData::SetInt(kLastCompletedKey, level);
}

int Tracking::LevelFailedCount(Text levelId) {
    return levelId.empty() ? 0 : StoredInt(FailedCountKey(levelId));
}

void Tracking::InCreaseLevelFailedCount(Text levelId) {
    SecureData::SetInt(FailedCountKey(levelId), StoredInt(FailedCountKey(levelId)) + 1);
}

// Adds a day when the calendar date is later than that of the last login, so several logins on one
// day count once. The last login must be compared before it is overwritten.
void Tracking::LogRetention() {
    const DateTime now = DateTime::Now();
    if (!SecureData::HasKey(kFirstLoginDateKey)) {
        SetFirstLoginDate(now);
        SetDaysPlayed(1);
    } else if (now.Date() > LastLoginDate().Date()) {
        SetDaysPlayed(DaysPlayed() + 1);
    }
    SetLastLoginDate(now);

    const TrackingEvent& names = EventName();
    SetUserProperty(names.days_played, std::to_string(DaysPlayed()));
    SetUserProperty(names.retention_day, std::to_string(Retention()));
}

DateTime Tracking::FirstLoginDate() {
    return StoredDateOrNow(kFirstLoginDateKey);
}

void Tracking::SetFirstLoginDate(const DateTime& date) {
    SecureData::SetDateTime(kFirstLoginDateKey, date);
}

DateTime Tracking::LastLoginDate() {
    return StoredDateOrNow(kLastLoginDateKey);
}

void Tracking::SetLastLoginDate(const DateTime& date) {
    SecureData::SetDateTime(kLastLoginDateKey, date);
}

int Tracking::DaysPlayed() {
    return StoredInt(kDaysPlayedKey);
}

void Tracking::SetDaysPlayed(int days) {
    SecureData::SetInt(kDaysPlayedKey, days);
}

int Tracking::Retention() {
    // Dates are compared without the time of day, and the lower bound covers a clock set back
    // before the first login.
    return std::max(0, int((DateTime::Now().Date() - FirstLoginDate().Date()).count()));
}

} // namespace Zor
