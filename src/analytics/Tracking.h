#pragma once

#include "analytics/AdTypes.h"
#include "analytics/ParameterBuilder.h"
#include "core/DateTime.h"
#include "core/Singleton.h"
#include "engine/time/Time.h"

namespace Zor {

namespace Api::Analytics {
class CustomService;
struct TrackingEvent;
} // namespace Api::Analytics

enum class ProgressType { Start, Fail, Complete };

/// The one way in for analytics. Callers hand it facts; it alone chooses the event names, the
/// parameters and the services that receive them. Nothing here fails towards its caller.
class Tracking : public SingletonBehaviourDontDestroy<Tracking> {
public:
    using OptionalParameters = Api::Analytics::OptionalParameters;
    using OptionalText = std::optional<std::string>;
    using Text = const std::string&;

    /// The route of an event. Only Firebase and ByteBrew take named events; the custom service
    /// gets those of every route.
    enum class Service {
        All,
        Firebase,
        Facebook,
        AppsFlyer,
        Adjust,
        ByteBrew,
        AppMetrica,
        AllExceptAppsFlyerAdjustFacebook
    };
    static constexpr Service kDefaultRoute = Service::AllExceptAppsFlyerAdjustFacebook;

    /// Creates the three adapters.
    void Preload() override;

    /// The catalogue of names; without its asset, the defaults and an error line.
    const Api::Analytics::TrackingEvent& EventName();
    /// Nothing when the settings name none.
    Api::Analytics::CustomService* CustomService();

    // Routing. An empty name is dropped silently, and one of 40 characters or more with an error.

    void LogEvent(Text eventName, const OptionalParameters& builder = std::nullopt,
                  Service service = kDefaultRoute);
    void LogEvent(Text eventName, Text eventParam, Text paramValue, Service service = kDefaultRoute);
    /// Does nothing when the name or the value is empty.
    void SetUserProperty(Text propertyName, Text propertyValue);
    void LogCustomService(Text eventName, const OptionalParameters& param);
    void LogAdjust(Text eventToken);

    // Levels. A start is refused while a level runs, and an end ignored while none does.

    /// Also adds one to `UserData::PlayTimes`.
    void LogLevelStart(int lv, bool hard = false);
    void LogLevelStart(Text lv, bool logEventStart = true);
    void LogZorStartLevel(Text levelId, const OptionalParameters& extraParams,
                          Service service = kDefaultRoute);
    /// Without `win`, an end that has no result.
    void LogLevelCompleted(std::optional<bool> win);
    void LogZorEndLevel(const OptionalParameters& extraParams, Service service = kDefaultRoute);

    /// The whole seconds of the level's finished stretches in focus; after its end, all of them.
    int LevelDuration() const { return int(levelDuration); }
    static int LastLevelCompleted();
    /// Only ever raises it.
    static void SetLastLevelCompleted(int level);
    static int LevelFailedCount(Text levelId);
    static void InCreaseLevelFailedCount(Text levelId);

    // Retention

    /// Runs by itself, two seconds into each run.
    void LogRetention();
    static DateTime FirstLoginDate();
    static void SetFirstLoginDate(const DateTime& date);
    static DateTime LastLoginDate();
    static void SetLastLoginDate(const DateTime& date);
    /// The number of calendar days on which the game was started.
    static int DaysPlayed();
    static void SetDaysPlayed(int days);
    /// The calendar days since the first run.
    static int Retention();

    // The app and its screens

    void LogOpenApp(Text versionName, int versionCode);
    void LogLoadingStart();
    void LogLoadingAsyncEnd(float durationSeconds, int percentage);
    void LogLoadingEnd(float durationSeconds);
    void LogEnterHomeScene(float durationSeconds);
    void LogScreen(Text screenName);
    void LogUIFrame(Text screenName, Text frameName);
    void LogButtonClick(Text buttonName, Text screenName);
    void LogTutStart(Text tutStep);
    void LogTutEnd(Text tutStep);
    void LogProgressStart(Text enviroment, Text stage, Text value = {});
    void LogProgressFail(Text enviroment, Text stage, Text value = {});
    void LogProgressComplete(Text enviroment, Text stage, Text value = {});
    void LogException(Text className, Text methodName, Text msg);
    void LogPurchase(Text packId, Text currency, double revenue, Text transactionId);
    void LogAdjustPurchaseEvent(Text eventToken, Text transactionId, Text productId, double revenue,
                                Text currency);

    /// A stopwatch on real time, to the millisecond. A new start goes on from what it holds.
    void StartTimer();
    void StopTimer();
    float TimerSeconds() const;

    // Ads

    void LogAdAOAAvailable();
    void LogAdAOADisplayed(Text placement, Mediation mediation);
    void LogAdNativeAvailable();
    void LogAdNativeDisplayed(Text placement);
    void LogAdMRecDisplayed(Text placement, Mediation mediation);
    void LogAdBannerDisplayed(Text placement, Mediation mediation);

    void LogAdInterEligible(Text placement);
    void LogAdInterPassedCappingTime(Text placement);
    void LogAdInterAvailable();
    void LogAdInterDisplayed(Text placement, Mediation mediation);
    void LogAdInterClicked(Text placement);
    void LogAdInterClosed(Text placement);

    void LogAdRewardVideoEligible(Text placement);
    void LogAdRewardVideoAvailable();
    void LogAdRewardVideoDisplayed(Text placement, Mediation mediation);
    void LogAdRewardVideoCompleted(Text placement);

    void LogAdRewardInterEligible(Text placement);
    void LogAdRewardInterAvailable();
    void LogAdRewardInterDisplayed(Text placement, Mediation mediation);
    void LogAdRewardInterCompleted(Text placement);

    void LogAdFailedToLoad(AdSlotFormat adType, Text err);
    void LogAdFailedToShow(AdSlotFormat adType, Text placement, Text err);

    /// `revenue` is in millionths for AdMob, and otherwise in units of `currency`. An absent text
    /// leaves its parameter out.
    void LogAdImpression(Mediation mediation, const OptionalText& adNetwork, const OptionalText& adUnitName,
                         AdSlotFormat adType, Text currency, double revenue, Text adCountry, Text adPrecision,
                         const OptionalText& placement, std::optional<double> adLtv = std::nullopt);
    void LogAdjustAdImpression(Text adType, Mediation adMediation, Text adNetwork, Text adUnitName,
                               double revenue, Text currency);
    /// Adjust's name for the network as a source of revenue.
    static OptionalText GetAdMediation(Mediation mediation);

    /// How many ads of each format were ever displayed.
    static int InterShowCount();
    static int RewardedVideoShowCount();
    static int RewardedInterShowCount();

private:
    void OnAwake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnLowMemory();

    bool RefuseWhilePlaying() const;
    void LogFirstCompletion();
    void LogLevelResult(bool win);
    void AddLevelId(Api::Analytics::ParameterBuilder& set) const;
    Api::Analytics::Value LevelNumberOrId() const;
    /// The length of the stretch in focus that is going on; 0 without focus.
    double CurrentStretch() const;
    void EndStretch();

    std::shared_ptr<const Api::Analytics::TrackingEvent> event;
    std::shared_ptr<Api::Analytics::CustomService> customService;

    std::optional<double> timerStartedAt;
    double timerElapsed = 0;

    bool isPlayingInLevel = false;
    int currentLevelIndex = -1;
    std::string currentLevelId;
    std::optional<Time::WallTime> levelStartTime;
    double levelDuration = 0;
    bool isLevelHard = false;
};

} // namespace Zor
