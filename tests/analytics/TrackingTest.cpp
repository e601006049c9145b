#include "analytics/Tracking.h"
#include "analytics/HeldCalls.h"
#include "analytics/TrackingSettings.h"
#include "engine/host/Application.h"
#include "engine/storage/Prefs.h"
#include "player/UserData.h"
#include "support/EngineFixture.h"
#include "support/StandIns.h"

#include <fmt/format.h>

namespace Zor {
namespace {

using namespace Api::Analytics;
using namespace Testing;
using namespace testing;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// Keeps the order of all calls in one list, with events as bare names, properties as name=value
// and sales as product, price and currency. Parameters are kept for the latest event alone.
struct Sink : CustomService {
    void LogCustomEvent(const std::string& name, const OptionalParameters& set) override {
        names.push_back(name);
        // The word null tells an event without a parameter set from one whose set is empty.
        last = set ? set->ToString() : "null";
    }
    void LogUserProperty(const std::string& name, const std::string& value) override {
        names.push_back(name + "=" + value);
    }
    void LogIap(const std::string& product, const std::string& price, const std::string& currency,
                const std::string&, const std::string&) override {
        names.push_back(product + " " + price + currency);
    }

    Lines names;
    std::string last;
};

class Analytics : public EngineFixture {
public:
    /// Starts analytics and waits until every service is ready and retention has been reported.
    Tracking& Ready() {
        // The service must be in place before Preload. By the end of the 2.5 seconds the journal
        // holds the traffic of the start, which Forget drops.
        TrackingSettings::Instance()->customService = sink;
        Tracking::Instance()->Preload();
        RunFor(2.5);
        Forget();
        return *Tracking::Instance();
    }

    void Forget() {
        ClearJournal();
        sink->names.clear();
    }

    // The last write wins, so entries of earlier launches do not matter; a property that was not
    // set gives an empty text.
    static std::string Property(const std::string& name) {
        std::string value;
        for (const JournalEntry& entry : ReadJournal("firebase", "SetUserProperty"))
            if (entry.name == name) value = entry.args.at("value");
        return value;
    }

    std::shared_ptr<Sink> sink = std::make_shared<Sink>();
};

// The first calls come before any service is ready, so they are held and must arrive in the order
// in which they were made, ahead of those made afterwards.
TEST_F(Analytics, AFirstLaunchArrivesOnceAndInOrderThoughNoServiceWasReady) {
    const auto launch = [&] {
        Tracking& tracking = *Tracking::Instance();
        tracking.LogOpenApp("1.0.0", 7);
        tracking.Preload();
        tracking.LogLoadingStart();
        tracking.LogLoadingAsyncEnd(1.5f, 87);
        tracking.LogAdjust("early");
        EXPECT_THAT(ReadJournal("", "LogEvent"), IsEmpty());
        RunFor(1);
        tracking.LogLoadingEnd(3.25f);
        tracking.LogEnterHomeScene(0.5f);
        RunFor(2);
    };
    launch();
    const Lines reports{R"(LogEvent ftue_open_app {"version_name":"1.0.0","version_code":"7"})",
                        R"(LogEvent zor_open_app {"version_name":"1.0.0","version_code":"7"})",
                        "LogEvent ftue_loading_start",
                        "LogEvent zor_loading_start",
                        R"(LogEvent loading_async_complete {"duration":"1.5","fake_progress":"87"})",
                        R"(LogEvent ftue_loading_end {"duration":"3.25"})",
                        R"(LogEvent zor_loading_end {"duration":"3.25"})",
                        R"(LogEvent ftue_enter_home_scene {"duration":"0.5"})",
                        R"(LogEvent enter_homescene {"duration":"0.5"})",
                        R"(SetUserProperty days_played {"value":"1"})",
                        R"(SetUserProperty retention_day {"value":"0"})"};
    const auto after = [&](Lines start) {
        start.insert(start.end(), reports.begin(), reports.end());
        return start;
    };
    const std::string collect = R"(SetAnalyticsCollectionEnabled {"enabled":true})";
    EXPECT_EQ(JournalLines("firebase"), after({"CheckAndFixDependencies", collect, collect}));
    EXPECT_EQ(JournalLines("bytebrew"), after({"Initialize"}));
    // Adjust gets none of the shared reports, just its start and the one event sent to it by
    // token.
    EXPECT_THAT(
        JournalLines("adjust"),
        ElementsAre(AllOf(HasSubstr("Production"), Not(HasSubstr("parkoratest0"))), "LogEvent early"));

    // The second launch keeps the saved data, so the events starting with ftue_ must be missing.
    Restart();
    ClearJournal();
    launch();
    EXPECT_THAT(JournalNames("firebase", "LogEvent"),
                ElementsAre("zor_open_app", "zor_loading_start", "loading_async_complete", "zor_loading_end",
                            "enter_homescene"));
}

TEST_F(Analytics, AWonLevel) {
    Tracking& tracking = Ready();
    tracking.LogLevelStart(5, true);
    // Playing time follows the wall clock: the 12.5 seconds are sent whole in level_end and cut to
    // 12 elsewhere.
    Time::ShiftWall(12500ms);
    tracking.LogLevelCompleted(true);

    // play_times is 0 here and 1 in zor_start_level, since the play is counted between the two.
    const std::string start =
        R"(LogEvent level_start {"level":"5","play_times":"0","restart":"False","current_gold":"200","is_hard":"True"})";
    const std::string zorStart = R"(LogEvent zor_start_level {"id":"5","level_id":"5","play_times":"1"})";
    const std::string lastLevel = R"(SetUserProperty last_level {"value":"5"})";
    const std::string levelMax = R"(SetUserProperty level_max {"value":"5"})";
    const std::string level = R"(SetUserProperty level {"value":"6"})";
    const std::string zorEnd =
        R"(LogEvent zor_end_level {"win":"true","failcount":"0","id":"5","level_id":"5","resume_from_background":"0","durations":"12"})";
    const std::string passed = R"(LogEvent level_passed {"level":"5","timeplayed":"12"})";
    EXPECT_THAT(
        JournalLines("firebase"),
        ElementsAre(
            "LogEvent start_level_5", start, zorStart, lastLevel,
            R"(LogEvent checkpoint_5 {"level":"5","timeplayed":"12"})", levelMax, level,
            "LogEvent win_level_5", zorEnd, passed,
            R"(LogEvent level_end {"level":"5","resume_from_background":"0","timeplayed":12.5,"win":"true"})"));
    // ByteBrew gets no event with the level in its name, and takes timeplayed as text where
    // Firebase takes a number.
    EXPECT_THAT(
        JournalLines("bytebrew"),
        ElementsAre(
            start, zorStart, lastLevel, levelMax, level, zorEnd, passed,
            R"(LogEvent level_end {"level":"5","resume_from_background":"0","timeplayed":"12.5","win":"true"})"));
    EXPECT_THAT(JournalLines("adjust"), ElementsAre("LogEvent lvsta1", "LogEvent lvwin1"));
    EXPECT_THAT(sink->names, ElementsAre("af_level_start", "start_level_5", "level_start", "zor_start_level",
                                         "last_level=5", "completed_level_5", "checkpoint_5",
                                         "af_level_achieved", "level_max=5", "level=6", "win_level_5",
                                         "af_level_win", "zor_end_level", "level_passed", "level_end"));

    // The same level is won again: what marks new progress (completed_level_5, checkpoint_5,
    // af_level_achieved, level_max and level) is not sent a second time.
    tracking.LogLevelStart(5);
    Forget();
    tracking.LogLevelCompleted(true);
    EXPECT_THAT(sink->names, ElementsAre("last_level=5", "win_level_5", "af_level_win", "zor_end_level",
                                         "level_passed", "level_end"));
}

// One failure is on record before the start and this loss adds another, hence a failcount of 2. A
// lost level is not taken as completed, so LastLevelCompleted stays 0.
TEST_F(Analytics, ALostLevel) {
    Tracking& tracking = Ready();
    Tracking::InCreaseLevelFailedCount("5");
    tracking.LogLevelStart(5);
    Forget();
    tracking.LogLevelCompleted(false);
    EXPECT_THAT(
        JournalLines("firebase"),
        ElementsAre(
            R"(SetUserProperty last_level {"value":"5"})", "LogEvent lose_level_5",
            R"(LogEvent zor_end_level {"win":"false","failcount":"2","id":"5","level_id":"5","resume_from_background":"0","durations":"0"})",
            R"(LogEvent level_failed {"level":"5","timeplayed":"0","failcount":"2"})",
            R"(LogEvent level_end {"level":"5","resume_from_background":"0","timeplayed":0.0,"win":"false"})"));
    EXPECT_THAT(JournalNames("bytebrew", ""),
                ElementsAre("last_level", "zor_end_level", "level_failed", "level_end"));
    EXPECT_THAT(JournalLines("adjust"), ElementsAre("LogEvent lvfai1"));
    EXPECT_THAT(sink->names, Contains("af_level_lose"));
    EXPECT_EQ(Tracking::LastLevelCompleted(), 0);
}

// The rows stand on both sides of the limits: completed_ and checkpoint_ events stop after level
// 20, start_ and win_ events after 99. Level 0 gets its start alone.
TEST_F(Analytics, OnlyEarlyLevelsGetEventsOfTheirOwn) {
    Tracking& tracking = Ready();
    const std::pair<int, Lines> cases[] = {
        {20, {"start_level_20", "completed_level_20", "checkpoint_20", "win_level_20"}},
        {21, {"start_level_21", "win_level_21"}},
        {99, {"start_level_99", "win_level_99"}},
        {100, {}},
        {0, {"start_level_0"}}};
    for (const auto& [level, expected] : cases) {
        Forget();
        tracking.LogLevelStart(level);
        tracking.LogLevelCompleted(true);
        // Keeps names that end in an underscore and the level, so level_start goes and so does
        // level_max=20, which ends in =20.
        std::erase_if(sink->names,
                      [&](const auto& name) { return !name.ends_with("_" + std::to_string(level)); });
        EXPECT_EQ(sink->names, expected);
    }
}

// An end without a start sends nothing. A start during level 3 is refused with an error, and
// PlayTimes shows that it was not counted either.
TEST_F(Analytics, ASecondStartIsRefusedAndAStrayEndIgnored) {
    Tracking& tracking = Ready();
    tracking.LogLevelCompleted(true);
    EXPECT_THAT(sink->names, IsEmpty());
    tracking.LogLevelStart(3);
    Forget();
    tracking.LogLevelStart(4);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("User still playing in level 3. You must call 'LogEndLevel' before this."));
    EXPECT_THAT(sink->names, IsEmpty());
    EXPECT_EQ(UserData::PlayTimes(), 1u);
}

// Ten and five seconds in focus make 15; the two stretches of 60 without focus are left out, the
// last one too, though the level ends in it. Focus is set twice but just the second time follows a
// loss, hence one resume.
TEST_F(Analytics, EachStretchInFocusCountsOnceEvenWhenTheLevelEndsWithoutFocus) {
    Tracking& tracking = Ready();
    tracking.LogLevelStart(1);
    for (const auto stretch : {10s, 5s}) {
        Application::SetFocus(true);
        Time::ShiftWall(stretch);
        Application::SetFocus(false);
        Time::ShiftWall(60s);
    }
    Forget();
    // A level that ends without a stated result is reported as won.
    tracking.LogLevelCompleted(std::nullopt);
    EXPECT_THAT(JournalLines("firebase", "LogEvent"),
                ElementsAre(R"(LogEvent checkpoint_1 {"level":"1","timeplayed":"15"})",
                            HasSubstr(R"("resume_from_background":"1","durations":"15")"),
                            HasSubstr(R"("resume_from_background":"1","timeplayed":15.0,"win":"true")")));
}

// The shifts add up across restarts. Three days after the first launch, retention is 3 but this is
// just the second day played, and another launch on the same day changes neither; one day more
// gives 4 and 3.
TEST_F(Analytics, EachCalendarDayIsCountedOnce) {
    const std::tuple<std::chrono::hours, const char*, const char*> launches[] = {
        {0h, "1", "0"}, {0h, "1", "0"}, {72h, "2", "3"}, {0h, "2", "3"}, {24h, "3", "4"}};
    for (const auto& [later, days, retention] : launches) {
        Restart();
        Time::ShiftWall(later);
        Tracking::Instance()->Preload();
        RunFor(2.5);
        EXPECT_EQ(Property("days_played"), days);
        EXPECT_EQ(Property("retention_day"), retention);
    }
}

TEST_F(Analytics, APaidImpression) {
    Tracking& tracking = Ready();
    // AdMob states revenue in millionths, so 500 becomes 0.0005. An empty currency becomes USD in
    // the events, while Adjust gets it as it came.
    tracking.LogAdImpression(Mediation::admob, "net", "unit", AdSlotFormat::Inter, "", 500, "", "", "home");
    const std::string facts =
        R"({"ad_platform":"admob","placement":"home","ad_source":"net","ad_unit_name":"unit","ad_format":"INTER","currency":"USD",)";
    const std::string numbers = facts + R"("value":0.0005,"rev":0.0005})";
    EXPECT_THAT(JournalLines("firebase"),
                ElementsAre("LogEvent ad_impression " + numbers, "LogEvent zor_ad_impression " + numbers));
    // ByteBrew gets an ad call of its own in place of ad_impression, and its event carries the
    // numbers as text.
    EXPECT_THAT(JournalLines("bytebrew"),
                ElementsAre(R"(TrackAdEvent Inter {"provider":"admob","adUnit":"unit","revenue":0.0005})",
                            "LogEvent zor_ad_impression " + facts + R"("value":"0.0005","rev":"0.0005"})"));
    EXPECT_THAT(
        JournalLines("adjust"),
        ElementsAre(
            R"(TrackAdRevenue admob_sdk {"network":"net","placement":"inter","unit":"unit","revenue":0.0005,"currency":""})"));
    EXPECT_THAT(sink->names, ElementsAre("ad_impression"));

    // For ironSource 0.002 is taken as it is, and the parts left out leave no parameter behind.
    tracking.LogAdImpression(Mediation::ironSource, {}, {}, AdSlotFormat::RewardInter, "EUR", 0.002, "", "",
                             {});
    EXPECT_EQ(
        sink->last,
        "(ad_platform=ironSource), (ad_format=REWARDINTER), (currency=EUR), (value=0.002), (rev=0.002)");
}

TEST_F(Analytics, TheAdFunnel) {
    Tracking& t = Ready();
    const auto admob = Mediation::admob;
    // The rows run in order and lean on what earlier ones stored: the first close brings
    // ftue_inter_close and the second does not. With the counter set to 20 the next display makes
    // 21, which has no event of its own. An empty placement drops the event named after it and
    // both placement properties.
    const std::pair<Engine::Action, Lines> cases[] = {
        {[&] { t.LogAdInterDisplayed("home", admob); },
         {"af_inters_displayed_1_times", "af_inters_displayed", "home", "ad_inter_show", "zor_ad_inter_show",
          "last_placement_inter=home", "last_placement=home", "total_interstitial_ads=1"}},
        {[&] { t.LogAdInterClosed("home"); }, {"ftue_inter_close", "ad_inter_close"}},
        {[&] { Prefs::SetInt("AdInterShowCount", 20), t.LogAdInterDisplayed("", admob); },
         {"af_inters_displayed", "ad_inter_show", "zor_ad_inter_show", "total_interstitial_ads=21"}},
        {[&] { t.LogAdInterClosed("home"); }, {"ad_inter_close"}},
        {[&] { t.LogAdFailedToLoad(AdSlotFormat::AOA, "no fill"); },
         {"af_aoa_api_failed", "ads_Open_fail", "zor_ad_aoa_load_fail"}},
        {[&] { t.LogAdFailedToLoad(AdSlotFormat::Inter, "no fill"); },
         {"af_inters_load_fail", "ads_Inter_fail", "zor_ad_inter_load_fail"}},
        {[&] { t.LogAdFailedToShow(AdSlotFormat::RewardInter, "home", "gone"); },
         {"af_rewardinter_display_failed", "zor_ad_rewardinter_show_fail", "ads_RewardInter_show_fail"}}};
    for (const auto& [report, expected] : cases) {
        Forget();
        report();
        EXPECT_EQ(sink->names, expected);
    }
}

TEST_F(Analytics, RoutesAndTheNameGuard) {
    Tracking& tracking = Ready();
    // Route numbers are turned straight into Service values. The custom service gets all eight; 0
    // and 7 reach both Firebase and ByteBrew.
    for (int route = 0; route < 8; ++route)
        tracking.LogEvent(std::to_string(route), "key", "", Tracking::Service(route));
    EXPECT_THAT(JournalLines("firebase"), ElementsAre("LogEvent 0", "LogEvent 1", "LogEvent 7"));
    EXPECT_THAT(JournalLines("bytebrew"), ElementsAre("LogEvent 0", "LogEvent 5", "LogEvent 7"));
    EXPECT_THAT(sink->names, SizeIs(8));
    // An empty value stays a parameter for the custom service, though the Firebase and ByteBrew
    // lines show none.
    EXPECT_EQ(sink->last, "(key=)");

    Forget();
    // 38 letters and é make 39 characters but 40 bytes in UTF-8. This name passes and one more
    // letter is refused as length 40, so characters are counted, not bytes. The empty name is
    // dropped without an error.
    const std::string longest = std::string(38, 'a') + "é";
    for (const std::string& name : {std::string(), longest, longest + "b"})
        tracking.LogEvent(name,
                          ParameterBuilder::Create("a", 1).Add("a", 2).Add("", 3).Add("b", std::nullopt));
    EXPECT_THAT(sink->names, ElementsAre(longest));
    // Of two values under one name the first stays; an empty name and a value of nullopt add
    // nothing.
    EXPECT_EQ(sink->last, "(a=1)");
    EXPECT_THAT(TakeErrors(), ElementsAre("Event `" + longest + "b` length=40 too long! (must < 40)"));
}

// A decimal comma, an empty text, a word and a number too large all stop the reading with a
// DataError that names the file.
TEST(TrackingSettingsTest, AnInexactLocalPriceIsRefusedWithItsField) {
    for (const char* price : {"0,99", "", "free", "1e999999"}) {
        TrackingSettings settings;
        const JsonField json = JsonField::Parse(
            fmt::format(R"({{"localPrices": {{"pack": {{"price": "{}", "currency": "EUR"}}}}}})", price),
            "TrackingSettings.json");
        EXPECT_THAT([&] { settings.Read(json); },
                    ThrowsMessage<DataError>(HasSubstr("TrackingSettings.json")))
            << price;
    }
    TrackingSettings settings;
    settings.Read(
        JsonField::Parse(R"({"localPrices": {"pack": {"price": "0.90", "currency": "EUR"}}})", "t"));
    // The price stays text, so its last zero is kept.
    EXPECT_EQ(settings.localPrices.at("pack").price, "0.90");
}

TEST_F(Analytics, SalesExceptionsAndLowMemory) {
    Tracking& tracking = Ready();
    // The custom service gets this local price, not the 10 USD of the call.
    TrackingSettings::Instance()->localPrices["pack"] = {"9.99", "EUR"};
    tracking.LogPurchase("pack", "USD", 10, "order");
    tracking.LogException("A", "B", "boom");
    Application::LowMemory().Emit();
    // The purchase value is 10 times 0.63 as a float holds it, about 0.62999999523, and must match
    // to the last digit.
    EXPECT_THAT(
        JournalLines("firebase"),
        ElementsAre(R"(LogEvent purchase {"product_id":"pack","currency":"USD","value":6.299999952316284})",
                    "CrashlyticsLog [A.B] exception: boom", R"(LogEvent exception {"errormsg":"boom"})",
                    StartsWith("CrashlyticsLog OnLowMemory: allocated=")));
    EXPECT_THAT(JournalNames("bytebrew", ""), ElementsAre("pack", "zor_purchase", "exception"));
    EXPECT_THAT(JournalLines("adjust"),
                ElementsAre(StartsWith(R"(LogEvent purch1 {"transactionId":"order")")));
    EXPECT_THAT(sink->names, ElementsAre("pack 9.99EUR", "lowmemory"));
}

// Starting a running stopwatch changes nothing, and the quarter second after each stop does not
// count. The second lap goes on from the first: 0.5 + 0.5 = 1.
TEST_F(Analytics, TheStopwatchGoesOnFromWhatItHolds) {
    Tracking& tracking = *Tracking::Instance();
    for (int lap = 0; lap < 2; ++lap) {
        tracking.StartTimer();
        RunFor(0.5);
        tracking.StartTimer();
        tracking.StopTimer();
        RunFor(0.25);
    }
    EXPECT_EQ(tracking.TimerSeconds(), 1);
}

TEST_F(Analytics, WithoutFirebaseTheOthersStillGetTheirEventsAndTheWaitingListIsCapped) {
    WriteServices(R"({"firebase": {"available": false}})");
    Tracking& tracking = Ready();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[FIREBASE] Could not resolve all Firebase dependencies: UnavailableOther"));
    tracking.LogLevelStart(1);
    EXPECT_THAT(ReadJournal("firebase"), IsEmpty());
    EXPECT_THAT(JournalNames("bytebrew", "LogEvent"), ElementsAre("level_start", "zor_start_level"));
    EXPECT_THAT(ReadJournal("adjust"), SizeIs(1));

    // Calls of the level start are already held for Firebase, so kCapacity more go past the limit
    // by several. One error is expected for all of them together.
    for (std::size_t i = 0; i < HeldCalls::kCapacity; ++i)
        tracking.LogEvent("event", std::nullopt, Tracking::Service::Firebase);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[FIREBASE] Still not ready")));
}

// Held calls run in order at Open. The one that throws is passed over, so the third still runs,
// and after Open a call runs at once.
TEST(HeldCallsTest, ACallThatThrowsCostsNoneOfThoseBehindIt) {
    HeldCalls held("[TEST] ");
    std::vector<int> ran;
    held.RunOrHold([&] { ran.push_back(1); });
    held.RunOrHold([] { throw std::runtime_error("refused"); });
    held.RunOrHold([&] { ran.push_back(3); });
    EXPECT_THAT(ran, IsEmpty());
    held.Open();
    EXPECT_THAT(ran, ElementsAre(1, 3));
    held.RunOrHold([&] { ran.push_back(4); });
    EXPECT_THAT(ran, ElementsAre(1, 3, 4));
}

TEST_F(Analytics, MissingAssetsAreReportedAndThePlayIsStillCounted) {
    RemoveAsset("TrackingEvent/TrackingEvent.json");
    RemoveAsset("AdjustSettings/AdjustSettings.json");
    Ready().LogLevelStart(1);
    // Other errors may come along; these two must be among them.
    EXPECT_THAT(TakeErrors(), IsSupersetOf({"[ADJUST] Cannot found Zor.AdjustSettings!",
                                            "[TrackingEvent] Setup tracking event first!"}));
    EXPECT_EQ(UserData::PlayTimes(), 1u);
    EXPECT_THAT(ReadJournal("adjust"), IsEmpty());
}

TEST_F(Analytics, TheEditorLogsAndSendsNothing) {
    options.isEditor = true;
    Restart();
    Tracking& tracking = Ready();
    ZorConfig::SetLogEnable(true);
    // Drops what was logged so far, so the list below holds the lines of the two calls alone.
    TakeLog();
    tracking.LogEvent("event");
    tracking.LogAdjust("token");
    EXPECT_THAT(TakeLog(),
                ElementsAre("[Tracking] eventName=event, param=null", "[FIREBASE] Event: event, para:",
                            "[BYTEBREW] eventName=event, paraCount=0", "[ADJUST] eventToken=token"));
    EXPECT_THAT(ReadJournal(), IsEmpty());
}

} // namespace
} // namespace Zor
