/*
 * Turns the app's life cycle into session and retention messages. Init stamps the clock, each
 * continue restarts it, and each stop sends the seconds since then. The retention service compares
 * today with the stored launch date and reports a later day.
 */
#include "korvane/warehouse/SessionServices.h"

#include "korvane/actions/KAction.h"
#include "korvane/store/KDataPool.h"
#include "korvane/warehouse/LogSendService.h"
#include "korvane/warehouse/Messages.h"

namespace Korvane {
namespace {

struct PlayClock {
    std::int64_t startTime = 0;
    // Set once in Init and atomic for readers on other threads; startTime moves with every
    // continue.
    std::atomic<std::int64_t> sessionStartTime = 0;
};

} // namespace

void PlayTimeCheckService::Init() {
    PlayClock& clock = PerRun<PlayClock>();
    clock.sessionStartTime = clock.startTime = KTime::CurrentTimeSec();
    KGameObj::OnGameStop().Subscribe(SaveTotalTime);
    KGameObj::OnGameContinue().Subscribe([&clock] { clock.startTime = KTime::CurrentTimeSec(); });
}

void PlayTimeCheckService::SaveTotalTime() {
    const std::chrono::seconds elapsed(KTime::CurrentTimeSec() - PerRun<PlayClock>().startTime);
    SendUrgently(DataWrapper(KSessionLog(TotalTimeKey, elapsed)));
}

std::int64_t PlayTimeCheckService::SessionStartTime() {
    return PerRun<PlayClock>().sessionStartTime;
}

void RetentionCheckService::Init() {
    Refresh();
    // Must follow Refresh, which would otherwise compare today with today and report nothing.
    KDataPool::Instance().Save(LatestLoginDateKey, DateTime::Now());
}

void RetentionCheckService::Refresh() {
    KDataPool::Instance().Compute<DateTime>(LatestLoginDateKey, [](bool hasKey, const DateTime& latest) {
        if (RetentionChanged())
            std::make_shared<WaitInit>([] {
                KRetentionLog(Retention(), FirstLoginDate()).Send();
            })->Schedule();
        return hasKey ? latest : FirstLoginDate();
    });
}

DateTime RetentionCheckService::FirstLoginDate() {
    return KPlayerInfoRepo::FirstLoginDate();
}

int RetentionCheckService::Retention() {
    // Counts dates, not 24-hour spans: 23:50 to 00:10 the next day is 1. A clock set back before
    // the first login gives 0.
    return std::max(0, int((DateTime::Now().Day() - FirstLoginDate().Day()).count()));
}

bool RetentionCheckService::RetentionChanged() {
    return DateTime::Now().Day() > KDataPool::Instance().GetOrDefault(LatestLoginDateKey, DateTime()).Day();
}

} // namespace Korvane
