/*
 * Runs the SDK against a local publisher and checks what it posts, what it keeps and how it takes
 * bad answers. A test sets the answers, starts the SDK, logs something, moves the wall clock past
 * the pause between uploads and takes the messages that arrived. Property, level and purchase
 * messages travel in batches, while the session message of a stop is posted singly. The publisher
 * outlives a restart of the SDK, so one test can compare several runs. Taking messages also
 * empties the record, so a loop sees just those of its own round.
 */
#include "SdkFixture.h"
#include "analytics/KorvaneTrackingEvent.h"
#include "analytics/Tracking.h"
#include "engine/host/Application.h"
#include "engine/storage/Files.h"
#include "korvane/config/KConfigRepo.h"
#include "korvane/net/Requests.h"
#include "korvane/store/KDataPool.h"
#include "korvane/store/KDeviceInfoRepo.h"
#include "korvane/update/ForceUpdate.h"
#include "korvane/warehouse/BannerLogStatistic.h"
#include "korvane/warehouse/DWHLog.h"
#include "services/Device.h"
#include "support/RandomPlayer.h"
#include "support/StandIns.h"

namespace {

using namespace Korvane;
using namespace std::chrono_literals;
using namespace testing;
using Engine::Application::SetFocus;
using Testing::Publisher;
using enum Publisher::Manner;

constexpr const char* kProperty = "k_sdk_property_data";

/// One member of each message, as JSON text.
std::vector<std::string> Column(const std::vector<Json>& messages, const char* name) {
    std::vector<std::string> values;
    for (const Json& message : messages)
        values.push_back(message.at(name).is_string() ? message.at(name).get<std::string>()
                                                      : JsonUtil::Write(message.at(name)));
    return values;
}

std::string MessageOf(std::exception_ptr failure) {
    try {
        if (failure) std::rethrow_exception(failure);
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

// The list serves both the configuration and the batch service, so each answer must be wrong for
// both. The first has a good body and a failed status, the second a cut connection, and the others
// arrive whole with status 200. The object padded with 3 MiB of blanks is valid JSON, so its size
// alone must get it refused.
std::vector<Publisher::Answer> BadAnswers() {
    return {{"{}", 500},
            {"{}", 200, ClosesEarly},
            {""},
            {"null"},
            {"[]"},
            {"<html>\xff"},
            {R"({"configs":{"a":)" + std::string(100'000, '[')},
            {"{" + std::string(3 << 20, ' ') + "}"},
            {R"({"errors":null,"configs":7})"},
            {R"({"errors":[3],"abTestingFields":[3]})"}};
}

/// An answer that came whole but cannot be read, as opposed to a failed status or a cut connection.
bool IsUnreadable(const Publisher::Answer& answer) {
    return answer.status == 200 && answer.manner == Publisher::Manner::Answers;
}

/// One error line that holds `part` when `expected`, else none.
Matcher<std::vector<std::string>> OneErrorIf(bool expected, const std::string& part) {
    if (expected) return ElementsAre(HasSubstr(part));
    return IsEmpty();
}

/// `whole` cut short, and with one bit flipped, at every fifth byte.
std::vector<std::string> Damaged(const std::string& whole) {
    std::vector<std::string> variants;
    // 5 and 8 share no factor, so the flips go through all eight bits within forty bytes: bit 0 at
    // byte 0, bit 5 at byte 5, bit 2 at byte 10. At 0 the cut leaves an empty body. A text of 44
    // bytes gives 9 places and so 18 variants.
    for (std::size_t at = 0; at < whole.size(); at += 5) {
        std::string flipped = whole;
        flipped[at] = char(flipped[at] ^ 1 << at % 8);
        variants.push_back(flipped);
        variants.push_back(whole.substr(0, at));
    }
    return variants;
}

class SdkThreaded : public Testing::SdkFixture {
protected:
    void Configure(const std::string& configs) {
        publisher.Set(Publisher::kConfig, {R"({"configs":)" + configs + "}"});
    }
    static void LogProperty(const std::string& name) { DWHLog::Log().PropertyLog(name, "value", 0); }

    /// Starts, and gets the first launch's own message out of the way.
    void StartQuietly() {
        StartSdk();
        publisher.Take(Publisher::kBatch);
    }
};

TEST_F(SdkThreaded, TheAppPullsUploadsAndReportsItsPlayTime) {
    StartApp();
    EXPECT_THAT(TakeLog(), Contains("[KORVANE] SDK initialized."));
    EXPECT_EQ(KorvaneConfig::UpdateFromNet(), ExecState::Succeed);

    Zor::Tracking::Instance()->SetUserProperty("colour", "red");
    Flush();
    EXPECT_THAT(Column(TakeMessages(kProperty), "pName$"), Contains("colour"));

    // The first session lasts 90 seconds, the 15 of the Flush above plus these 75. The second
    // lasts the 30 added after the focus came back, which makes 120 in total. The last 30 are
    // followed by no stop and go unreported.
    Engine::Time::ShiftWall(75s);
    for (int stop = 0; stop < 2; ++stop) {
        Do("focus off");
        Settle(1);
        Do("focus on");
        Engine::Time::ShiftWall(30s);
    }
    const auto sessions = TakeMessages("k_sdk_session_data", Publisher::kSingle);
    EXPECT_THAT(Column(sessions, "gameMode$"), Each("USER_TOTAL_TIME"));
    EXPECT_THAT(Column(sessions, "sessionTime"), ElementsAre("90", "30"));
    EXPECT_THAT(Column(sessions, "modeTotalTime"), ElementsAre("90", "120"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SdkThreaded, RandomPlayKeepsReportingWhileTheWorkersRun) {
    StartApp();
    publisher.Take(Publisher::kBatch);
    Testing::RandomPlayer player(*this, 1);
    // As many minutes as there are runs. Nothing waits for the workers, so they overlap the frames.
    for (int act = 0; Engine::Time::Real() < 60.0 * Testing::RandomRuns(8); ++act) {
        player.Act();
        if (act % 50 == 0) Engine::Time::ShiftWall(15s);
    }
    Flush();
    EXPECT_THAT(TakeMessages(""), Not(IsEmpty()));
}

TEST_F(SdkThreaded, AConfigurationAnswerWithABitFlippedOrCutShortIsLoggedAndKeepsTheLastGoodOne) {
    const std::string whole = R"({"runningAbTesting":"t","abTestingFields":["A"],"configs":{"A":1.5,"B":2,)"
                              R"("k_core_popupUpdate_targetVersion_android":"0.1"}})";
    publisher.Set(Publisher::kConfig, {whole});
    StartSdk();
    std::string lastGood = JsonUtil::Write(KConfigRepo::Configs());
    for (const std::string& body : Damaged(whole)) {
        SCOPED_TRACE(body);
        publisher.Set(Publisher::kConfig, {body});
        RestartSdk();
        EXPECT_TRUE(KorvaneMain::InitComplete());
        // A flipped bit may leave readable JSON, for instance with another digit, so the outcome
        // is asked for instead of assumed. A failure must come with one error and the old
        // configuration, a success with no error.
        const bool failed = KorvaneConfig::UpdateFromNet() == ExecState::Failed;
        EXPECT_THAT(TakeErrors(), OneErrorIf(failed, "The last good configuration stays"));
        if (failed) {
            EXPECT_EQ(JsonUtil::Write(KConfigRepo::Configs()), lastGood);
        }
        if (body.size() < whole.size()) {
            EXPECT_TRUE(failed) << "a cut answer is never read";
        }
        // A flipped answer that was accepted is now the last good one, and the next round is
        // measured against it.
        lastGood = JsonUtil::Write(KConfigRepo::Configs());
        KorvaneConfig::Instance<ForceUpdateConfig>();
    }
}

TEST_F(SdkThreaded, ABatchAnswerWithABitFlippedOrCutShortIsLoggedAndKeepsTheBatch) {
    StartQuietly();
    const std::string whole = R"({"successCount":1,"failCount":0,"errors":[]})";
    int index = 0;
    for (const std::string& body : Damaged(whole)) {
        SCOPED_TRACE(body);
        const std::string name = std::to_string(++index);
        LogProperty(name);
        publisher.Set(Publisher::kBatch, {body});
        Flush();
        const bool kept = !TakeErrors().empty();
        publisher.Set(Publisher::kBatch, {whole});
        Flush();
        // A batch kept after a bad answer is posted again for the good one, so its message arrives
        // twice; an accepted one arrives once.
        EXPECT_EQ(Column(TakeMessages(kProperty), "pName$"), std::vector<std::string>(kept ? 2 : 1, name));
        if (body.size() < whole.size()) {
            EXPECT_TRUE(kept) << "a cut answer is never read";
        }
    }
}

TEST_F(SdkThreaded, ASingleAnswerWithABitFlippedOrCutShortIsLoggedAsARefusal) {
    StartQuietly();
    const std::string sentence = "Request processed successfully.";
    for (const std::string& body : Damaged(sentence + "\r\n")) {
        SCOPED_TRACE(body);
        publisher.Set(Publisher::kSingle, {body});
        Do("focus off");
        Settle(1);
        Do("focus on");
        std::string printable = body;
        // The closing \r\n does not count against an answer, so control letters are taken out
        // before comparing. The cast matters where char is signed: a byte with its top bit flipped
        // would be negative, pass for a control letter and vanish.
        std::erase_if(printable, [](char letter) {
            return static_cast<unsigned char>(letter) < ' ' || letter == '\x7f';
        });
        EXPECT_THAT(TakeErrors(),
                    OneErrorIf(printable != sentence, "k_sdk_session_data has been sent failed"));
    }
}

TEST_F(SdkThreaded, TheWireFormatIsExact) {
    StartQuietly();
    // A float cannot hold 96.3 exactly; the message must show the short form and not the digits of
    // a widened double.
    KDeviceInfoRepo::Instance().ScreenDpi = 96.3f;
    LogProperty("a\"b");
    Flush();
    // The batch holds texts, and "data" inside such a text is again a text, so several parses are
    // needed to reach the members. The quote in the name has to survive all these layers.
    const std::string text = JsonUtil::Parse(publisher.Take(Publisher::kBatch).at(0).body).at(0);
    EXPECT_THAT(text,
                MatchesRegex(R"(\{"data":".*","clientSendTime":[0-9]{13},"event":"k_sdk_property_data",)"
                             R"("packageName":"com.tovrin.parkora","platform":"android",)"
                             R"("URL":"http://127.0.0.1:[0-9]+/event-log-v2"\})"));
    const Json message = JsonUtil::Parse(JsonUtil::Parse(text).at("data").get<std::string>());
    std::string names;
    for (const auto& member : message.items())
        names += member.key() + " ";
    EXPECT_THAT(names,
                StartsWith("uuid appVersion$ abTestingValue$ abTestingVariable$ accountId$$ installVersion$ "
                           "installDay$ retentionDay$ deviceId gameId gameName platform level sdkVersion "
                           "clientCreateDate inAppCount adCount apiId advertisingId idFv deviceOs "));
    EXPECT_THAT(names, EndsWith("adjustCostCurrency pName$ pValue$ priority currentLevel "));
    EXPECT_EQ(message.size(), 29u + 25 + 4);
    EXPECT_EQ(message["pName$"], "a\"b");
    EXPECT_EQ(JsonUtil::Write(message["screenDpi"]), "96.3");
    EXPECT_EQ(message["appsflyerIsRetargeting"], false);
    EXPECT_TRUE(message["abTestingValue$"].is_null());
}

TEST_F(SdkThreaded, MessagesKeepTheirRunningCountsAcrossRuns) {
    StartQuietly();
    // The 61.9 seconds are cut to 61, not rounded. A failure after a pass is a ReplayFail, even
    // with a restart in between. Plays and failures are counted by level and mode, so "hard"
    // starts afresh with 1 play and 0 failures, while apiId runs on.
    DWHLog::Log().LevelLog(3, 61.9s, 0, "normal", LevelStatus::Fail);
    DWHLog::Log().LevelLog(3, 5s, 0, "normal", LevelStatus::Pass);
    RestartSdk();
    DWHLog::Log().LevelLog(3, 5s, 0, "normal", LevelStatus::Fail);
    DWHLog::Log().LevelLog(3, 5s, 0, "hard", LevelStatus::Pass);
    Flush();
    const auto levels = TakeMessages("k_sdk_level_data");
    EXPECT_THAT(Column(levels, "status$"), ElementsAre("Fail", "Pass", "ReplayFail", "Pass"));
    EXPECT_THAT(Column(levels, "duration"), ElementsAre("61", "5", "5", "5"));
    EXPECT_THAT(Column(levels, "level"), ElementsAre("0", "3", "3", "3"));
    EXPECT_THAT(Column(levels, "failCount"), ElementsAre("1", "1", "2", "0"));
    EXPECT_THAT(Column(levels, "playCount"), ElementsAre("1", "2", "3", "1"));
    EXPECT_THAT(Column(levels, "apiId"), ElementsAre("0", "1", "2", "3"));
}

TEST_F(SdkThreaded, PurchasesAddUpExactlyAndKeepTheirPlaces) {
    StartQuietly();
    Zor::Api::Analytics::KorvaneTrackingEvent service;
    for (const char* price : {"0.1", "0.20", "-5", "12345678901234567890.125", "2e1"})
        service.LogIap("pack", price, "", "shop", "");
    // An empty first argument leaves no message, no count and no error, so five purchases and five
    // errors are expected below.
    service.LogIap("", "1", "USD", "shop", "");
    Flush();
    const auto purchases = TakeMessages("k_sdk_in_app_data");
    // The long price has more digits than a double can hold, so the sums must be made in decimal.
    // Its .125 becomes .13 in "price", a half rounded up, and 2e1 is written out as 20.
    EXPECT_THAT(Column(purchases, "localizedPrice"),
                ElementsAre("0.1", "0.20", "0", "12345678901234567890.125", "20"));
    EXPECT_THAT(Column(purchases, "price"),
                ElementsAre("0.10", "0.20", "0.00", "12345678901234567890.13", "20.00"));
    // A negative price is reported as nothing, yet counts against the lifetime value.
    EXPECT_THAT(Column(purchases, "inAppLtv"),
                ElementsAre("0.1", "0.30", "-4.70", "12345678901234567885.425", "12345678901234567905.425"));
    EXPECT_THAT(Column(purchases, "maxInApp"),
                ElementsAre("0.1", "0.20", "0.20", "12345678901234567890.125", "12345678901234567890.125"));
    EXPECT_THAT(Column(purchases, "inAppCount"), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(Column(purchases, "ltvIsoCurrencyCode"), Each("USD"));
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(5), Each(HasSubstr("considering it as USD"))));
}

TEST_F(SdkThreaded, AdsAreCountedByTypeAndBannersSummedUntilAStop) {
    StartQuietly();
    Zor::Api::Analytics::KorvaneTrackingEvent service;
    using enum Zor::AdSlotFormat;
    // A revenue of -1 is reported as 0.0. MRec has no type to be reported under, so it leaves an
    // error line and no message.
    for (const auto format : {Inter, AOA, MRec, Inter})
        service.LogAds(format, "home", "exact", "US", -1, "net", "admob", 2.5);
    // Two banners of 0.25 are held back and sent as one message of 0.5 when the app loses focus.
    // The one without a lifetime value leaves the 4.0 of the first in place.
    for (const auto ltv : {std::optional(4.0), std::optional<double>()})
        BannerLogStatistic::Instance().Log("home", "exact", "US", 0.25, "net", "admob", ltv);
    Flush();
    SetFocus(false);
    Settle(1);
    const auto ads = TakeMessages("k_sdk_ads_data");
    EXPECT_THAT(Column(ads, "type$"), ElementsAre("Interstitial", "AppOpen", "Interstitial", "Banner"));
    EXPECT_THAT(Column(ads, "typeCount"), ElementsAre("1", "1", "2", "1"));
    EXPECT_THAT(Column(ads, "adCount"), ElementsAre("1", "1", "2", "2"));
    EXPECT_THAT(Column(ads, "adRev"), ElementsAre("0.0", "0.0", "0.0", "0.5"));
    EXPECT_EQ(KPlayerInfoRepo::Ad::AdLtv(), 4.0);
    EXPECT_THAT(TakeErrors(), ElementsAre("[Korvane.KAdLog] No adType match with format=MRec"));
}

TEST_F(SdkThreaded, AFunnelKeepsItsFirstDayAndComplainsOfWrongSteps) {
    StartSdk();
    const Text firstDay = KFunnelLog("intro", "start", 0).funnelDay;
    Engine::Time::ShiftWall(72h);
    // Step 2 straight after step 0 is out of order, and the second step 0 below joins the funnel
    // twice. Both are complained of, yet the late step still carries the day of the first one.
    EXPECT_EQ(KFunnelLog("intro", "skip", 2).funnelDay, firstDay);
    const KFunnelLog again("intro", "again", 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not created in order"), HasSubstr("already joined")));
}

TEST_F(SdkThreaded, RetentionIsReportedOnTheFirstLaunchOfEachDay) {
    StartSdk();
    RestartSdk();
    Engine::Time::ShiftWall(72h);
    RestartSdk();
    // The second start falls on day 0 again and reports nothing. The third comes 72 hours later
    // and reports day 3, with no entries for days 1 and 2.
    EXPECT_THAT(Column(TakeMessages("k_sdk_retention_data"), "day"), ElementsAre("0", "3"));
}

TEST_F(SdkThreaded, TheSwitchesStopSingleSendsAndAllowActions) {
    Configure(R"({"kCoreAnalyticShouldNotSendLogToServer":true,"kCoreAnalyticActionLogEnable":true})");
    StartQuietly();
    DWHLog::Log().ActionLog("Shop");
    // A stop posts a session message singly unless the first switch holds it back.
    SetFocus(false);
    SetFocus(true);
    Flush();
    EXPECT_FALSE(publisher.HasRequest(Publisher::kSingle));
    EXPECT_THAT(Column(TakeMessages("k_sdk_action_data"), "aFrom$"), ElementsAre("GameStart", "GameStop"));
}

TEST_F(SdkThreaded, AFailedFlushKeepsTheQueueAndRefusedItemsAreLoggedOnce) {
    StartQuietly();
    for (int index = 1; index <= 150; ++index)
        LogProperty(std::to_string(index));
    for (const Publisher::Answer& answer : BadAnswers()) {
        SCOPED_TRACE(answer.body.substr(0, 40));
        publisher.Set(Publisher::kBatch, answer);
        Flush();
        // Of 150 messages the newest 101 are kept, "50" to "150". Each failed flush posts the same
        // 101 again, since none has been accepted. A failed status or a cut connection is not
        // logged, while an unreadable answer is.
        EXPECT_EQ(TakeMessages(kProperty).size(), 101u);
        EXPECT_THAT(TakeErrors(), OneErrorIf(IsUnreadable(answer), "A batch stays queued"));
    }
    Settle();
    EXPECT_FALSE(publisher.HasRequest(Publisher::kBatch)) << "not before 15 seconds have passed";

    // An answer that lists errors still settles the batch: the refused item is logged, and the
    // second Flush sends nothing more. The line break and the control letter U+0085 in the
    // exception are left out of the log line.
    publisher.Set(Publisher::kBatch, {"{\"errors\":[{\"exception\":\"too\n\xc2\x85 old\",\"data\":\"x\"}]}"});
    Flush();
    Flush();
    const auto names = Column(TakeMessages(kProperty), "pName$");
    ASSERT_EQ(names.size(), 101u);
    EXPECT_EQ(names.front(), "50");
    EXPECT_THAT(TakeErrors(), ElementsAre("x has been sent failed with the response of: too old"));
}

TEST_F(SdkThreaded, WhatIsQueuedSurvivesAQuitEvenWhileStopped) {
    publisher.Set(Publisher::kBatch, {"down", 503});
    StartQuietly();
    LogProperty("before");
    SetFocus(false);
    LogProperty("while stopped");
    Flush();
    Restart();
    EXPECT_EQ(publisher.Take(Publisher::kSingle).size(), 1u) << "the quit is no second stop";

    publisher.Take(Publisher::kBatch);
    publisher.Set(Publisher::kBatch, {"{}"});
    StartSdk();
    LogProperty("next run");
    Flush();
    EXPECT_THAT(Column(TakeMessages(kProperty), "pName$"),
                ElementsAre("before", "while stopped", "next run"));
}

TEST_F(SdkThreaded, ASavedMessageThatCannotBeReadCostsNoOthers) {
    const Json good = {{"data", R"({"pName$":"saved"})"},
                       {"clientSendTime", 1},
                       {"event", kProperty},
                       {"packageName", "com.tovrin.parkora"},
                       {"platform", "android"}};
    // The queue is stored as JSON text inside a JSON file. Of its three entries, the object with a
    // number for "data" and the bare 7 cannot be read, and one error line counts both.
    const Json saved = Json::array({good, {{"data", 5}}, 7});
    Engine::Files::WriteAtomically(StoreFile(), Json({{"Request_Queue", saved.dump()}}).dump());
    StartSdk();
    Flush();
    EXPECT_THAT(Column(TakeMessages(kProperty), "pName$"), ElementsAre("saved"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[LogSendService] 2 saved messages cannot be read and are dropped"));
}

TEST_F(SdkThreaded, AServerThatNeverAnswersHoldsUpNeitherFramesNorTheQuit) {
    for (const char* path : {Publisher::kConfig, Publisher::kBatch, Publisher::kSingle})
        publisher.Set(path, {"", 200, Hangs});
    // StartSdk would settle and so wait for workers that the server holds up. BeginSdk makes just
    // the start, and Await then looks for the two requests.
    BeginSdk();
    LogProperty("kept");
    Await(
        [&] { return publisher.HasRequest(Publisher::kConfig) && publisher.HasRequest(Publisher::kBatch); });
    EXPECT_FALSE(KorvaneMain::InitComplete());
    // Quit has to return while the requests still hang, and the queued message must then be in the
    // store.
    Quit();
    EXPECT_THAT(Engine::Files::Read(StoreFile()), Optional(HasSubstr("kept")));
}

TEST_F(SdkThreaded, TheNextRequestCarriesTheTestAndABadAnswerChangesNothing) {
    // A is listed twice yet sent back once. C has no value and goes back as null, and B is no test
    // field, so it is the one non-test value. 1.50 must keep its last zero.
    publisher.Set(Publisher::kConfig, {R"({"runningAbTesting":"t","abTestingFields":["A","C","A"],
        "campaignMeta":{"m":true},"configs":{"A":1.50,"B":2}})"});
    StartSdk();
    EXPECT_THAT(
        publisher.Take(Publisher::kConfig).at(0).body,
        AllOf(
            StartsWith(R"({"runningAbTesting":null,"packageName":"com.tovrin.parkora","abTestingConfigs":{},)"
                       R"("campaignMeta":{},"properties":{"platform":"android","appversion":)"),
            HasSubstr(
                R"("level":0,"adLtv":null,"interAdCount":0,"rewardAdCount":0,"inAppCount":0,"inAppMax":0,)"
                R"("inAppTotal":0,"inAppCurrency":"unknown","retentionDay":0,"advertisingId":")")));
    for (const Publisher::Answer& answer : BadAnswers()) {
        SCOPED_TRACE(answer.body.substr(0, 40));
        publisher.Set(Publisher::kConfig, answer);
        RestartSdk();
        EXPECT_TRUE(KorvaneMain::InitComplete());
        EXPECT_EQ(KorvaneConfig::UpdateFromNet(), ExecState::Failed);
        EXPECT_EQ(JsonUtil::Write(KConfigRepo::NonTestConfigs()), R"({"B":2})");
        EXPECT_THAT(TakeErrors(), OneErrorIf(IsUnreadable(answer), "The last good configuration stays"));
        EXPECT_THAT(publisher.Take(Publisher::kConfig).at(0).body,
                    HasSubstr(R"("abTestingConfigs":{"A":1.50,"C":null},"campaignMeta":{"m":true})"));
    }
}

TEST_F(SdkThreaded, AValueOfTheWrongTypeLeavesOnlyItsOwnFieldAtTheDefault) {
    // An array stands where a switch is wanted, and a number and an object where texts are. Those
    // three fields keep their defaults with one error each, and their two sound neighbours are
    // still read.
    Configure(R"({"kCoreAnalyticShouldNotSendLogToServer":[1],"kCoreAnalyticActionLogEnable":true,
                  "k_core_popupUpdate_minVersion_android":900,"k_core_popupUpdate_targetVersion_android":"901",
                  "k_core_popupUpdate_url_store_android":{"url":"https://store.example"}})");
    StartSdk();
    EXPECT_FALSE(AnalyticConfigs::Instance()->kCoreAnalyticShouldNotSendLogToServer);
    EXPECT_TRUE(AnalyticConfigs::Instance()->kCoreAnalyticActionLogEnable);
    const auto update = KorvaneConfig::Instance<ForceUpdateConfig>();
    EXPECT_EQ(update->k_core_popupUpdate_minVersion_android, "");
    EXPECT_EQ(update->k_core_popupUpdate_targetVersion_android, "901");
    EXPECT_EQ(update->k_core_popupUpdate_url_store_android, "");
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(HasSubstr("kCoreAnalyticShouldNotSendLogToServer"),
                                                   HasSubstr("k_core_popupUpdate_minVersion_android"),
                                                   HasSubstr("k_core_popupUpdate_url_store_android")));
}

TEST(ForceUpdate, VersionsCompareByTheirCommonParts) {
    // The comparison covers as many parts as both versions have, so 1.2 equals 1.2.7. Blanks and a
    // plus sign are accepted. A part that is no number, or too large for one, puts the first
    // version below the second, unless an earlier part has already decided, as in 2.x against 1.0.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.10", "1.9", 1}, {"1.9", "1.10", -1}, {"1.2", "1.2.7", 0},        {" +2 .0", "1.0", 1},
        {"", "1.0", -1},    {"1.2b", "1.0", -1}, {"99999999999", "1.0", -1}, {"2.x", "1.0", 1}};
    for (const auto& [first, second, expected] : cases)
        EXPECT_EQ(CorePopupForceUpdate::CompareVersion(first, second), expected) << first << " " << second;
}

TEST_F(SdkThreaded, BelowTheMinimumThePopupOnlyOffersTheStore) {
    // The app is below 900, so updating is the one choice and the popup stays after the tap. A
    // file address is not opened; the store page of the package is used instead.
    Configure(
        R"({"k_core_popupUpdate_minVersion_android":"900","k_core_popupUpdate_targetVersion_android":"901",
                  "k_core_popupUpdate_url_store_android":"file:///etc/passwd"})");
    StartApp();
    RunFor(8);
    EXPECT_EQ(Do("ui")["buttons"].size(), 1u);
    Tap("ButtonUpdate");
    EXPECT_THAT(Testing::JournalNames("device", "OpenUrl"),
                ElementsAre("market://details?id=com.tovrin.parkora"));
    EXPECT_TRUE(HasButton("ButtonUpdate"));
}

TEST_F(SdkThreaded, BelowTheTargetThePopupCanBeCancelled) {
    // The minimum is met and the target is not, so a second button lets the player go on. The
    // https address is opened as it stands.
    Configure(
        R"({"k_core_popupUpdate_minVersion_android":"0.1","k_core_popupUpdate_targetVersion_android":"900",
                  "k_core_popupUpdate_url_store_android":"https://store.example/parkora"})");
    StartApp();
    RunFor(8);
    Tap("ButtonUpdate");
    EXPECT_THAT(Testing::JournalNames("device", "OpenUrl"), ElementsAre("https://store.example/parkora"));
    Tap("ButtonCancel");
    EXPECT_FALSE(HasButton("ButtonUpdate"));

    Configure("{}");
    RestartSdk();
    EXPECT_FALSE(HasButton("ButtonUpdate"));
}

TEST_F(SdkThreaded, ThePopupTakesItsLanguageRowOrElseKeepsItsOwnTexts) {
    const char* asset = "KorvanePopupForceUpdateLanguage.json";
    Configure(R"({"k_core_popupUpdate_minVersion_android":"900"})");
    // The row is written for whatever language the device reports. The second asset below breaks
    // off in the middle, so the popup falls back to its own texts and an error names the file.
    WriteAsset(asset, R"({"localizeInfos":[{"Language":")" +
                          Services::Get<Services::Device>().Facts().language +
                          R"(","Cancel":"No","Update":"Yes","Title":"Newer"}]})");
    RestartSdk();
    EXPECT_TRUE(ShowsText("Newer") && ShowsText("Yes"));

    WriteAsset(asset, R"({"localizeInfos":[{"Lang)");
    RestartSdk();
    EXPECT_TRUE(ShowsText("Update"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(asset)));
}

TEST_F(SdkThreaded, RequestsKeepTheirFailures) {
    StartSdk();
    publisher.Set("/slow", {"", 200, Hangs});
    // A failed status is reported as its name and the body, with nothing between them.
    const std::pair<std::string, const char*> cases[] = {{publisher.Url("/missing"), "NotFoundnothing here"},
                                                         {publisher.Url("/slow"), "Timeout"},
                                                         {"/event-log-v2", "not an absolute address"},
                                                         {"file:///etc/passwd", "Unsupported protocol"}};
    for (const auto& [url, message] : cases) {
        HttpRequest request;
        request.RequestType = "POST";
        request.URL = url;
        // A body of blanks is sent as an empty one without a content type, as the check on
        // "/missing" shows.
        request.JsonBody = "  ";
        if (url.ends_with("slow")) request.Timeout = 20ms;
        EXPECT_EQ(request.InvokeAndGet(), std::nullopt);
        EXPECT_FALSE(request.Done());
        EXPECT_THAT(MessageOf(request.Exception()), HasSubstr(message));
    }
    EXPECT_THAT(publisher.Take("/missing"), ElementsAre(FieldsAre("", "")));

    // With no answer set, the probe path gives 404 and the check fails; an answer with status 200
    // makes it succeed.
    EXPECT_FALSE(NetCheckRequest().InvokeAndGet());
    publisher.Set("/probe", {"hello"});
    EXPECT_TRUE(NetCheckRequest().InvokeAndGet());

    for (const char* path : {"/probe", "/missing"}) {
        HttpSequence sequence("GET", publisher.Url(path));
        Await([&] { return !sequence.MoveNext(); });
        EXPECT_EQ(sequence.Failed() ? MessageOf(sequence.Exception()) : sequence.Value(),
                  path == std::string("/probe") ? "hello" : "NotFoundnothing here");
    }
}

TEST_F(SdkThreaded, ADownloadLeavesAWholeFileOrNone) {
    StartSdk();
    const auto downloads = options.dataFolder / "downloads";
    std::filesystem::create_directory(downloads);
    const auto download = [&](Publisher::Answer answer) {
        publisher.Set("/file", answer);
        const auto request = std::make_shared<FileGetRequest>(publisher.Url("/file"), downloads / "file");
        request->Invoke();
        Settle(1);
        EXPECT_EQ(request->Done(), request->progress == 100);
        EXPECT_EQ(request->Done(), !request->Exception());
        return request->Done();
    };
    // The failures come first, while the folder is still empty, so that a half-written or
    // temporary file would show.
    EXPECT_FALSE(download({"half", 200, ClosesEarly}));
    EXPECT_FALSE(download({"gone", 404}));
    EXPECT_TRUE(std::filesystem::is_empty(downloads));
    const std::string large(2 << 20, 'x');
    EXPECT_TRUE(download({large}));
    // Compared with == so that a failure does not print 2 MiB of text.
    EXPECT_TRUE(Engine::Files::Read(downloads / "file") == large);
}

} // namespace
