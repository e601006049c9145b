/*
 * Runs the whole start-up, from launch to the home scene and into a level, under service set-ups
 * written as JSON text. The fixture gives two ways in: a run over an emptied data folder, which
 * counts as a first run, and a restart over the data already stored. After that the tests advance
 * game time, tap buttons by name and read the scene, the clock, the preferences and the journal of
 * service calls. The order of restarting, clearing the journal, writing the services and launching
 * matters to each of them, since a test should see the calls of its own run alone.
 */
#include "ads/AdSettings.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "shell/GDPR.h"
#include "shell/RatePopup.h"
#include "shell/Transition.h"
#include "shell/loading/FirstLoading.h"
#include "support/Fingers.h"
#include "support/GameFixture.h"
#include "support/StandIns.h"

#include <algorithm>

namespace Zor {
namespace {

using namespace Testing;
using namespace testing;
using Engine::Ref;

class StartUpTest : public GameFixture {
public:
    // Quits before the folder is deleted, so that anything still written on the way out is deleted
    // with it. What follows is then a first run with no stored consent, level or other preference.
    void LaunchAfresh(std::string_view services, std::string_view scene = "0") {
        Quit();
        std::filesystem::remove_all(options.dataFolder);
        LaunchAgain(services, scene);
    }

    // Keeps the data folder, which makes this a later run if one has gone before. The journal is
    // cleared after the restart, so entries from the previous run cannot be counted, and the
    // services are in place before the launch can ask for them.
    void LaunchAgain(std::string_view services, std::string_view scene = "0") {
        Restart();
        ClearJournal();
        WriteServices(services);
        Launch(scene);
    }

    // The play button stands for a home scene that is ready to use. Twelve seconds leave room for
    // the slowest path tested here, a later run without an ad, which gets home after a little over
    // eight.
    bool ReachesHome() {
        return RunUntil([&] { return HasButton("bntPlay"); }, 12);
    }

    static std::vector<std::string> Events() { return JournalNames("firebase", "LogEvent"); }
};

TEST_F(StartUpTest, HomeAndALevelAreReachedWhateverTheServicesDo) {
    // The second member is the button that answers the consent form, or null where no form is
    // expected and nothing has to be tapped.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", nullptr},
        {R"({"firebase": {"available": false}})", nullptr},
        {R"({"ads": {"admob": "no-fill", "ironSource": "no-fill"}})", nullptr},
        {R"({"ads": {"admob": "show-fails", "ironSource": "show-fails"}})", nullptr},
        {R"({"consent": "error"})", nullptr},
        {R"({"consent": "required"})", "consentAccept"},
        {R"({"consent": "required"})", "consentDecline"}};
    for (const auto& [services, answer] : cases) {
        SCOPED_TRACE(services);
        LaunchAfresh(services);
        if (answer) {
            // A first run without a form is home in under three seconds, so still being in the
            // loading scene after ten shows that the form is what stops it.
            RunFor(10);
            EXPECT_EQ(Scenes::ActiveIndex(), SceneIndex::kFirstLoading) << "the form holds the loading";
            Tap(answer);
        }
        ASSERT_TRUE(ReachesHome());
        Tap("bntPlay");
        RunFor(4);
        EXPECT_EQ(State()["state"], "Playing");
        EXPECT_FALSE(Transition::Instance()->IsShowing());

        // Only a later run waits for the app-open ad.
        LaunchAgain(services);
        // Either button ends the wait: with a filled ad the close button appears first, and with
        // no-fill the run goes on to home by itself. No consent answer is tapped in this second
        // run, so getting home also shows that the stored answer is enough.
        ASSERT_TRUE(RunUntil([&] { return HasButton("adClose") || HasButton("bntPlay"); }, 12));
        if (HasButton("adClose")) Tap("adClose");
        EXPECT_TRUE(ReachesHome());
    }
}

TEST_F(StartUpTest, AFirstRunReportsItsStepsInOrderAndShowsOnlyTheBanner) {
    Launch();
    ASSERT_TRUE(ReachesHome());
    // A first run does not wait for an app-open ad, so it stays far below the eight seconds of a
    // later one.
    EXPECT_LT(Time::Now(), 3);
    RunFor(1.5);
    std::vector<std::string> events = Events();
    // Other events may be logged in between. Only those with the ftue_ prefix are compared, and
    // their order counts.
    std::erase_if(events, [](const std::string& name) { return !name.starts_with("ftue_"); });
    EXPECT_THAT(events, ElementsAre("ftue_open_app", "ftue_loading_start", "ftue_loading_end",
                                    "ftue_enter_home_scene"));
    // No service is named, so the banner has to be the only ad shown by whichever network was
    // used.
    EXPECT_THAT(JournalNames({}, "Show"), ElementsAre("Banner"));
    EXPECT_THAT(JournalLines("notifications"), IsEmpty());

    // The popup must not exist 1.5 seconds after home is reached but must exist after 3, so it is
    // set up in between and does not weigh on the loading.
    EXPECT_FALSE(RatePopup::Initialized());
    RunFor(1.5);
    EXPECT_TRUE(RatePopup::Initialized());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StartUpTest, ALaterRunShowsTheAppOpenAdOrWaitsEightSecondsForIt) {
    // This launch only stores data, so that the two after it count as later runs.
    Launch();
    ASSERT_TRUE(ReachesHome());

    LaunchAgain("{}");
    // The ad has to arrive within four seconds, well before the wait for it would run out, and the
    // transition overlay must still be up behind it.
    ASSERT_TRUE(RunUntil([&] { return HasButton("adClose"); }, 4));
    EXPECT_TRUE(Transition::Instance()->IsShowing());
    Tap("adClose");
    ASSERT_TRUE(ReachesHome());
    RunFor(1.5);
    EXPECT_THAT(JournalNames({}, "Show"), ElementsAre("AOA", "Banner"));

    LaunchAgain(R"({"ads": {"admob": "no-fill"}})");
    // With no ad to show, the bar is sampled during the wait: about 0.4 after 4 seconds, then 0.9
    // after 4 + 3.5 = 7.5 seconds, where it holds until the wait ends. Home follows between 8.05
    // and 8.25 seconds.
    ASSERT_TRUE(RunUntil([] { return Time::Now() >= 4; }));
    const Ref<LoadingProgressBar> bar = Scenes::Find<FirstLoading>()->loadingProgress;
    EXPECT_NEAR(bar->CurrentProgress(), 0.4, 0.02);
    RunFor(3.5);
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 0.9f);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveIndex() == SceneIndex::kHome; }));
    EXPECT_NEAR(Time::Now(), 8.15, 0.1);
    // The wait and the scene load both have to finish, yet the completion may be reported just
    // once.
    EXPECT_EQ(std::ranges::count(Events(), "loading_async_complete"), 1);
}

TEST_F(StartUpTest, WithoutABarOfItsOwnTheSceneUsesTheOverlays) {
    Launch();
    // The reference is cleared right after the launch, so the loading has to report its progress
    // to the bar of the transition overlay, which must stand at 1 by the time home is active.
    Scenes::Find<FirstLoading>()->loadingProgress = nullptr;
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveIndex() == SceneIndex::kHome; }));
    EXPECT_EQ(Transition::Instance()->loadingProgressBar->CurrentProgress(), 1);
    EXPECT_TRUE(ReachesHome());
}

TEST_F(StartUpTest, OnlyAListedDeviceGetsTheFullLogAndStillNoConsole) {
    // The list is split at commas and entries are compared whole. In "a,,b" the empty entry does
    // no harm and "b" matches. In "a, b,bb" the second entry keeps its leading space and the third
    // is longer, so device "b" is not listed. The advertising id matches without any remote list.
    const std::pair<const char*, bool> cases[] = {
        {"{}", false},
        {R"({"device": {"advertisingId": "7c1f3a52-9d04-4e6b-8a17-52e0c9b4d3f1"}})", true},
        {R"({"device": {"uniqueId": "b"}, "remoteConfig": {"debug_devices": "a,,b"}})", true},
        {R"({"device": {"uniqueId": "b"}, "remoteConfig": {"debug_devices": "a, b,bb"}})", false}};
    for (const auto& [services, listed] : cases) {
        LaunchAfresh(services);
        RunFor(1.5);
        EXPECT_EQ(ZorConfig::LogEnable(), listed) << services;
        EXPECT_EQ(Api::Ads::AdmobSettings::Instance()->EnableLog, listed) << services;
        // Being listed switches on the logging of the game and of the ads, but the on-screen
        // console must stay away for listed devices as well.
        EXPECT_FALSE(Scenes::Find("IngameLogcat"));
    }
}

TEST_F(StartUpTest, StartsWithoutItsConfiguration) {
    // The asset is removed before the launch, so the loading meets the gap itself. It has to
    // report the path and still go on to home.
    RemoveAsset("BootstrapConfig/BootstrapConfig.json");
    Launch();
    EXPECT_TRUE(ReachesHome());
    EXPECT_THAT(
        TakeErrors(),
        Contains("[Ads] BootstrapConfig file not found at Resources/BootstrapConfig/BootstrapConfig"));
}

TEST_F(StartUpTest, OfflineTheGameFreezesBehindAMessageThatStaysUp) {
    // A null play_offline takes away the permission to play offline that the default set-up gives,
    // as the test after this one shows.
    LaunchAfresh(R"({"remoteConfig": {"play_offline": null}})", "Home");
    RunFor(2);
    Do("network off");
    // The network is checked at intervals. Seven seconds after it went off, nine into the run, the
    // game is still usable; two seconds later the check has come and the time scale is 0.
    RunFor(7);
    EXPECT_TRUE(HasButton("bntPlay")) << "the next check is not due yet";
    RunFor(2);
    EXPECT_EQ(Time::Scale(), 0);

    Do("focus off");
    Do("focus on");
    // Each frame is looked at on its own, because a message dropped for a single frame after the
    // focus returns would go unnoticed in one check at the end.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        ASSERT_TRUE(ShowsText("NO INTERNET..")) << frame;
    }
    EXPECT_THAT(ButtonNames(), IsEmpty());

    // Coming back online is noticed within one frame, unlike the loss, which has to wait for the
    // next check. A second loss then shows that the checks go on after a recovery.
    Do("network on");
    RunFrames();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(HasButton("bntPlay"));
    Do("network off");
    RunFor(10.1);
    EXPECT_TRUE(ShowsText("NO INTERNET.."));
}

TEST_F(StartUpTest, AsShippedItPlaysOffline) {
    Launch();
    Do("network off");
    // Twenty-five seconds cover at least two of the checks that freeze the game in the test above.
    RunFor(25);
    EXPECT_TRUE(HasButton("bntPlay"));
}

TEST_F(StartUpTest, TheConsentStepKeepsARefusalAndGoesOnToHome) {
    for (const bool refused : {false, true}) {
        // Starting in the ad test scene keeps the normal loading out of the way, so the consent
        // step can be built by hand and timed alone.
        LaunchAfresh(R"({"remoteConfig": {"ad_test_enable": "true"}})", "TestAds");
        RunFor(1);
        if (refused) GDPR::SetConsent(false);
        Node::Build("GDPR", nullptr, GDPR::Build);
        // The step reads consent once more as it starts, which stores it again.
        if (!refused) Prefs::DeleteKey("GDPR");
        // The step leaves the scene between 0.25 and 0.35 seconds after it was built.
        RunFor(0.25);
        EXPECT_EQ(Scenes::ActiveName(), "TestAds");
        RunFor(0.1);
        EXPECT_EQ(Scenes::ActiveIndex(), SceneIndex::kHome);
        // The default of -1 tells a missing key from a stored refusal, which is 0. In the
        // accepting case the key was deleted above, so a 1 can only come from the step storing it
        // again.
        EXPECT_EQ(Prefs::GetInt("GDPR", -1), refused ? 0 : 1);
        EXPECT_TRUE(Api::Ads::AdmobSettings::Instance()->UseTestAd);
    }
}

} // namespace
} // namespace Zor
