/*
 * Checks how remote values are parsed and when requests for them are answered. Values asked for
 * directly come from the defaults until the fetch is done; requests with a callback wait for it
 * and are answered later, not within the call. The last test completes the fetch by hand on a
 * second thread while requests are still being made.
 */
#include "analytics/RemoteConfig.h"
#include "analytics/ZorFirebaseCore.h"
#include "services/Firebase.h"
#include "support/EngineFixture.h"
#include "support/StandIns.h"

#include <thread>

namespace Zor {
namespace {

using namespace Testing;
using namespace testing;

using Remote = EngineFixture;
using RemoteThreaded = EngineFixture;

// The readings fail independently, to false or 0, and the text is kept as it is. Commas may group
// digits, so -1,200.5e1 reads as -12005, but not after the point. 9223372036854775808 is one above
// the largest 64-bit integer: the whole reading gives 0, the real one holds it.
TEST(ParseRemoteData, EachReadingStandsAlone) {
    const std::tuple<const char*, bool, std::int64_t, double> cases[] = {
        {"1", false, 1, 1},       {" TRUE ", true, 0, 0},
        {"12.5", false, 0, 12.5}, {"", false, 0, 0},
        {"\t+7\n", false, 7, 7},  {"-1,200.5e1", false, 0, -12005},
        {"+-7", false, 0, 0},     {"60s", false, 0, 0},
        {"1.2,5", false, 0, 0},   {"9223372036854775808", false, 0, 9223372036854775808.0}};
    for (const auto& [text, flag, whole, real] : cases) {
        const ParseRemoteData data(text);
        EXPECT_EQ(std::tuple(data.BooleanValue(), data.LongValue(), data.DoubleValue(), data.StringValue()),
                  std::tuple(flag, whole, real, text));
    }
}

// The second default for a key is ignored. A whole default does not answer a question for a real
// number or a flag, but a flag can be read as text.
TEST_F(Remote, BeforeTheFetchTheFirstDefaultOfTheRightKindAnswers) {
    RemoteConfig& remote = *RemoteConfig::Instance();
    remote.AddDefault("ad_resume_capping", 5);
    remote.AddDefault("ad_resume_capping", 6);
    remote.AddDefault("flag", true);
    EXPECT_EQ(remote.GetLong("ad_resume_capping"), 5);
    EXPECT_EQ(remote.GetDouble("ad_resume_capping"), 0);
    EXPECT_FALSE(remote.GetBool("ad_resume_capping"));
    EXPECT_EQ(remote.GetString("flag"), "True");
    EXPECT_EQ(remote.GetString("unknown"), "");
}

TEST_F(Remote, RequestsAreAnsweredLaterWithTheRemoteValueOrElseTheDefault) {
    RemoteConfig& remote = *RemoteConfig::Instance();
    std::vector<std::string> answers;
    const auto ask = [&](const char* key) {
        remote.GetStringAsync(key, [&](std::string value) { answers.push_back(value); });
    };
    remote.AddDefault("ad_resume_capping", 5);
    remote.AddDefault("flag", true);
    for (const char* key : {"ad_resume_capping", "flag", "unknown"})
        ask(key);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    // 60 is the remote value and beats the default 5; flag has a default alone, unknown has
    // neither.
    EXPECT_THAT(answers, ElementsAre("60", "True", ""));

    answers.clear();
    remote.AddDefault("late", 0.5);
    ask("late");
    EXPECT_THAT(answers, IsEmpty());
    RunFor(1);
    EXPECT_THAT(answers, ElementsAre("0.5"));
}

TEST_F(Remote, WithoutFirebaseNothingStartsAndNoRequestIsAnswered) {
    WriteServices(R"({"firebase": {"available": false}})");
    RemoteConfig::Instance()->GetBoolAsync("play_offline", [](bool) { ADD_FAILURE(); });
    RunFor(1);
    ZorFirebaseCore::Instance()->InitModule([] { ADD_FAILURE(); });
    RunFor(1);
    // The second start does not check the dependencies again, and neither callback runs.
    EXPECT_THAT(JournalLines("firebase"), ElementsAre("CheckAndFixDependencies"));
}

/// Leaves the completion of the fetch to the test.
struct ManualFetch : Services::FirebaseRemoteConfig {
    void FetchAndActivate(std::function<void(bool)> done) override { complete = std::move(done); }
    void SetDefaults(Values defaults) override { standIn->SetDefaults(std::move(defaults)); }
    std::string GetValue(std::string_view key) override { return standIn->GetValue(key); }

    std::unique_ptr<FirebaseRemoteConfig> standIn = MakeStandIn();
    std::function<void(bool)> complete;
};

TEST_F(RemoteThreaded, RequestsRacingWithTheFetchAreEachAnsweredOnce) {
    constexpr int kRequests = 60;
    for (int round = 0; round < 10; ++round) {
        Restart();
        // Installed before RemoteConfig is first used in this run, so that the fetch goes through
        // it.
        auto& service = Services::Install<Services::FirebaseRemoteConfig, ManualFetch>();
        RemoteConfig& remote = *RemoteConfig::Instance();
        ASSERT_TRUE(RunUntil([&] { return bool(service.complete); }));

        std::vector<std::int64_t> expected, answers;
        std::jthread fetch;
        for (int i = 1; i <= kRequests; ++i) {
            // The fetch ends, unsuccessfully, one request later in each round, so it falls among
            // different numbers of waiting requests.
            if (i == 1 + round) fetch = std::jthread(service.complete, false);
            remote.AddDefault(std::to_string(i), i);
            remote.GetLongAsync(std::to_string(i), [&](std::int64_t value) { answers.push_back(value); });
            expected.push_back(i);
        }
        // Joined before the frames run, so the completion is certain to have been delivered; there
        // is at least one frame for each request.
        fetch.join();
        RunFrames(kRequests + 5);
        EXPECT_EQ(answers, expected);
    }
}

} // namespace
} // namespace Zor
