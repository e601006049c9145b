#include "ads/AdsManager.h"
#include "ads/AdSettings.h"
#include "ads/admob/ModifyConsentButton.h"
#include "ads/ironsource/ISMediation.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "player/UserData.h"
#include "support/Fingers.h"
#include "support/StandIns.h"
#include "widgets/Controls.h"
#include "widgets/LoadingMask.h"

#include <fmt/format.h>

namespace Zor {
namespace {

using namespace Api::Ads;
using namespace Testing;
using namespace testing;
using namespace std::chrono_literals;

void UseAdmobBanner() {
    AdmobSettings& settings = *AdmobSettings::Instance();
    settings.useBannerAd = settings.UseTestAd = true;
    settings.useMRecAd = false;
}

class Ads : public EngineFixture {
public:
    /// A first run at level 5, with time for the first ads to load. `adjust` may change the settings.
    AdsManager& Launch(std::string_view services = "{}", const Engine::Action& adjust = {},
                       double seconds = 5) {
        // The old run ends before its data folder is deleted and the new one starts after, so no
        // run loses its files while it is alive.
        Quit();
        std::filesystem::remove_all(options.dataFolder);
        Restart();
        RegisterWidgetResources();
        WriteServices(services);
        UserData::SetLevel(5);
        Call(adjust);
        AdsManager::Instance()->Preload();
        RunFor(seconds);
        // Callbacks are counted from here, so a test that launches several times can expect the
        // same totals after each launch.
        closes = rewards = 0;
        return *AdsManager::Instance();
    }

    /// Watches the ad, if one comes up, and closes it.
    bool Watch(double seconds = 0.5) {
        // An ad on screen pauses the application, and that is how its presence is read. The time
        // given is therefore also how long the ad is watched: 2.5 seconds earn no reward in these
        // tests, 3.2 do.
        RunFor(seconds);
        const bool shown = Application::IsPaused();
        if (shown) TapButton(*this, "adClose");
        RunFor(0.6);
        // Checked with or without an ad: the pause and the loading mask must be gone and game time
        // must run at full speed.
        EXPECT_FALSE(Application::IsPaused() || LoadingMask::Instance()->mainUI->IsActive());
        EXPECT_EQ(Time::Scale(), 1);
        return shown;
    }

    // The wall clock jumps while the system's pause is on, so the manager sees an absence of that
    // length although no engine time has run.
    void StayAway(std::chrono::seconds time) {
        Application::SetPaused(Application::PausedBy::System, true);
        Time::ShiftWall(time);
        Application::SetPaused(Application::PausedBy::System, false);
    }

    // An empty service matches all of them, in the order of the journal, which shows the network
    // that was tried first.
    static std::vector<JournalEntry> Calls(std::string_view service, std::string_view call,
                                           std::string_view name) {
        auto entries = ReadJournal(service, call);
        std::erase_if(entries, [&](const JournalEntry& entry) { return entry.name != name; });
        return entries;
    }

    int closes = 0;
    int rewards = 0;
    Engine::Action onClosed = [this] { ++closes; };
    Engine::Action onReward = [this] { ++rewards; };
};

// Runs the cases on one network while the other has no fill, so the second cannot step in and hide
// a failure. Whatever the outcome, the close callback must run exactly once, since that is what
// lets the caller continue.
TEST_F(Ads, EveryOutcomeOnEitherNetworkContinuesOnceAndPaysOnlyWhatWasEarned) {
    struct Case {
        bool rewarded;
        std::string fill;
        double watched;
        bool late;
        int rewards;
        std::vector<std::string> funnel;
    };
    const std::vector<std::string> earned{"ad_reward_eligible", "ad_reward_show", "ad_impression",
                                          "ad_reward_completed"};
    // For a rewarded ad, no fill ends the list after the eligible event, a failed show adds an
    // event of its own, and closing at 2.5 seconds just leaves out ad_reward_completed.
    const Case cases[] = {
        {true, "fill", 3.2, false, 1, earned},
        {true, "fill", 3.2, true, 1, earned},
        {true, "fill", 2.5, false, 0, {"ad_reward_eligible", "ad_reward_show", "ad_impression"}},
        {true, "no-fill", 1, false, 0, {"ad_reward_eligible"}},
        {true, "show-fails", 1, false, 0, {"ad_reward_eligible", "ads_Reward_show_fail"}},
        {false,
         "fill",
         1,
         false,
         0,
         {"ad_inter_eligible", "ad_inter_passed_capping_time", "ad_inter_show", "ad_impression",
          "ad_inter_close"}},
        {false, "no-fill", 1, false, 0, {"ad_inter_eligible", "ad_inter_passed_capping_time"}},
        {false,
         "show-fails",
         1,
         false,
         0,
         {"ad_inter_eligible", "ad_inter_passed_capping_time", "ads_Inter_show_fail"}}};
    for (const auto& [network, other] :
         {std::pair("admob", "ironSource"), std::pair("ironSource", "admob")}) {
        for (const Case& c : cases) {
            const std::string services =
                fmt::format(R"({{"ads": {{"{}": "{}", "{}": "no-fill", "rewardAfterClose": {}}}}})", network,
                            c.fill, other, c.late);
            SCOPED_TRACE(fmt::format("{} rewarded={} watched={}", services, c.rewarded, c.watched));
            AdsManager& ads = Launch(services);
            ClearJournal();
            c.rewarded ? ads.ShowRewardVideo("here", onReward, onClosed)
                       : ads.ShowInterstitial("here", onClosed);
            EXPECT_EQ(Watch(c.watched), c.fill == "fill");
            EXPECT_EQ(closes, 1);
            EXPECT_EQ(rewards, c.rewards);
            // The bool counts as 1 or 0: a filled request gives one Show and one revenue report, a
            // failed one gives neither.
            EXPECT_EQ(ReadJournal(network, "Show").size(), c.fill == "fill");
            EXPECT_EQ(ReadJournal("adjust", "TrackAdRevenue").size(), c.fill == "fill");

            std::vector<std::string> funnel;
            for (const JournalEntry& event : ReadJournal("firebase", "LogEvent"))
                if (event.name.starts_with("ad") && event.args.contains("placement"))
                    funnel.push_back(event.name);
            EXPECT_EQ(funnel, c.funnel);
        }
    }
}

// With waits of 1, 2, 4, 8, 16, 32, 64 and 64 seconds the eighth load comes after 191 seconds,
// plus 0.3 for each wait, that is 193.4. The ninth would need 64 more, so a run of 200 seconds
// holds exactly eight.
TEST_F(Ads, TheBackOffDoublesFromOneSecondToSixtyFour) {
    Launch(R"({"ads": {"admob": "no-fill"}})", {}, 200);
    const auto loads = Calls("admob", "Load", "AOA");
    ASSERT_EQ(loads.size(), 8u);
    double last = ReadJournal("admob", "Initialize").at(0).time;
    for (int attempt = 0; attempt < 8; ++attempt)
        EXPECT_NEAR(loads[attempt].time - std::exchange(last, loads[attempt].time) - 0.3,
                    std::min(1 << attempt, 64), 0.25);
}

// A new round begins with ironSource again, whatever the last one came to. With no fill there,
// AdMob follows it both at the start and after the ad was closed.
TEST_F(Ads, AdMobFillsInOnceAfterEachIronSourceFailure) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"{}", {"ironSource", "ironSource"}},
        {R"({"ads": {"ironSource": "no-fill"}})", {"ironSource", "admob", "ironSource", "admob"}}};
    for (const auto& [services, expected] : cases) {
        Launch(services).ShowInterstitial("here", onClosed);
        EXPECT_TRUE(Watch());
        RunFor(6);
        std::vector<std::string> networks;
        for (const JournalEntry& load : Calls("", "Load", "Inter"))
            networks.push_back(load.service);
        EXPECT_EQ(networks, expected);
    }
}

// ironSource loads as soon as either switch is on, even its own alone; with both off nothing loads
// and HasInterstitial says no.
TEST_F(Ads, WithoutARemoteValueEveryNetworkTakesAdMobsInterstitialSwitch) {
    struct Case {
        bool admob, ironSource;
        std::vector<std::string> loads;
    };
    const Case cases[] = {{true, true, {"ironSource"}},
                          {true, false, {"ironSource"}},
                          {false, true, {"ironSource"}},
                          {false, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("admob={} ironSource={}", c.admob, c.ironSource));
        AdsManager& ads = Launch("{}", [&] {
            AdmobSettings::Instance()->useInterstitialAd = c.admob;
            ISSettings::Instance()->useInterstitialAd = c.ironSource;
        });
        std::vector<std::string> networks;
        for (const JournalEntry& load : Calls("", "Load", "Inter"))
            networks.push_back(load.service);
        EXPECT_EQ(networks, c.loads);
        EXPECT_EQ(ads.HasInterstitial(), !c.loads.empty());
    }
}

// The waits count on the time that Watch itself uses: 0.6 seconds after closing an ad and 1.1 when
// none came. After a close, 58 more make about 58.6 seconds, too early; another 1.1 and 1 make
// about 60.7, late enough.
TEST_F(Ads, InterstitialsWaitForTheLevelAndForBothCappings) {
    AdsManager& ads = Launch();
    const auto showsAfter = [&](double seconds, bool force = false) {
        RunFor(seconds);
        ads.ShowInterstitial("next_level", onClosed, force);
        return Watch();
    };
    UserData::SetLevel(4);
    EXPECT_FALSE(showsAfter(0));
    UserData::SetLevel(5);
    EXPECT_TRUE(showsAfter(0));
    EXPECT_FALSE(showsAfter(58));
    EXPECT_TRUE(showsAfter(1));
    // A forced request passes the time limit: this ad shows about two seconds after the last.
    EXPECT_TRUE(showsAfter(2, true));
    // By the next attempt the forced interstitial lies well over 60 seconds back, so the rewarded
    // ad must be what holds that attempt off.
    RunFor(30);
    ads.ShowRewardVideo("x2coin", onReward);
    Watch();
    EXPECT_FALSE(showsAfter(58));
    EXPECT_TRUE(showsAfter(1));
    // All seven interstitial requests call back, the three refused ones too; the rewarded ad was
    // given no close callback.
    EXPECT_EQ(closes, 7);
}

TEST_F(Ads, TheResumeAdAndItsExceptions) {
    AdsManager& ads = Launch();
    const auto showsAfter = [&](std::chrono::seconds away) {
        StayAway(away);
        return Watch(2);
    };
    EXPECT_FALSE(ads.IsAOAShowing());
    ZorConfig::SetLogEnable(true);
    TakeLog();
    EXPECT_FALSE(showsAfter(59s));
    EXPECT_THAT(TakeLog(), Contains("[LoadingMask] Show loading mask with no content"));
    EXPECT_TRUE(showsAfter(60s));
    EXPECT_THAT(JournalNames("admob", "Show"), ElementsAre("AOA"));
    EXPECT_FALSE(showsAfter(60s)) << "The last pause was the ad's own";
    ads.SetRemovedAds();
    EXPECT_FALSE(showsAfter(60s));

    // Each value alone is enough to keep the ad away. A fresh launch has played no level, so a
    // demand for one is not met.
    for (const char* values : {R"("ad_resume_enable": false)", R"("ad_resume_from_played_times": 1)",
                               R"("ad_aoa_resume_enable": false)"}) {
        Launch(fmt::format(R"({{"remoteConfig": {{{}}}}})", values));
        EXPECT_FALSE(showsAfter(60s)) << values;
    }
    // An interstitial takes the place of the app open ad. The player is at level 5, so the level
    // limit of 9 does not hold back one shown on resume.
    Launch(
        R"({"remoteConfig": {"ad_aoa_resume_enable": false, "ad_inter_resume_enable": true, "ad_inter_from_level": 9}})");
    EXPECT_TRUE(showsAfter(60s));
    EXPECT_THAT(JournalNames("ironSource", "Show"), ElementsAre("Inter"));
}

TEST_F(Ads, ARemoteSwitchReachesEveryNetworkAndARefusalIsStillReported) {
    AdsManager& ads = Launch(R"({"remoteConfig": {"ad_inter_enable": false}})");
    ClearJournal();
    EXPECT_FALSE(ads.HasInterstitial());
    ads.ShowInterstitial("next_level", onClosed);
    EXPECT_FALSE(Watch());
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(JournalNames("firebase", "LogEvent"),
                ElementsAre("ad_inter_eligible", "zor_ad_inter_eligible"));
    EXPECT_THAT(Calls("", "Load", "Inter"), IsEmpty());
}

// The banner is already up when the journal is cleared, so the Hide and Show found later were
// caused by the app open ad.
TEST_F(Ads, AnAppOpenAdMovesATopBannerOutOfItsWayAndBringsItBack) {
    AdsManager& ads = Launch("{}", [] { ISSettings::Instance()->showBannerOnBottom = false; });
    ads.ShowBanner("home");
    RunFor(2);
    ClearJournal();
    ads.ShowAOA("AppOpen", onClosed);
    EXPECT_TRUE(Watch());
    EXPECT_EQ(closes, 1);
    std::vector<std::string> calls;
    for (const JournalEntry& entry : ReadJournal("ironSource"))
        if (entry.name == "Banner") calls.push_back(entry.call);
    EXPECT_THAT(calls, ElementsAre("Hide", "Show"));
}

TEST_F(Ads, NoAppOpenAdCoversAnotherAdAndTheEditorRewardsWithoutOne) {
    AdsManager& ads = Launch();
    ads.ShowRewardVideo("x2coin", onReward, onClosed);
    RunFor(0.5);
    ads.ShowAOA("AppResume", onClosed);
    // The refused ad calls back within the call itself, before another frame runs; the rewarded ad
    // goes on and brings the second close.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Watch(3));
    EXPECT_EQ(std::pair(closes, rewards), std::pair(2, 1));
    EXPECT_THAT(JournalNames("", "Show"), Not(Contains("AOA")));

    options.isEditor = true;
    AdsManager& editor = Launch();
    ClearJournal();
    editor.ShowRewardVideo("x2coin", onReward, onClosed);
    // In the editor reward and close both come within the call, so no time is run before this
    // check.
    EXPECT_EQ(std::pair(closes, rewards), std::pair(1, 1));
    EXPECT_FALSE(Watch());
    EXPECT_THAT(ReadJournal("", "Show"), IsEmpty());
}

// Goes through consent given, consent refused and, for the empty answer, a consent service that
// fails. Until consent is given ironSource is not initialized, and calls that need it must do no
// harm.
TEST_F(Ads, IronSourceWaitsForConsentAndTheLastBannerRequestIsHeldForIt) {
    for (const std::string answer : {"consentAccept", "consentDecline", ""}) {
        SCOPED_TRACE(answer);
        AdsManager& ads = Launch(answer.empty() ? R"({"consent": "error"})" : R"({"consent": "required"})");
        ads.ShowBanner("home");
        ads.ShowBanner("ingame");
        ads.ShowDebugger();
        EXPECT_EQ(ads.GetBannerHeight() + ads.GetBannerHeightEstimate(), 0);
        EXPECT_FALSE(ISMediation::Initialized());
        EXPECT_EQ(Time::Scale(), answer.empty() ? 1 : 0);
        if (!answer.empty()) TapButton(*this, answer);
        Watch(3);

        if (answer == "consentAccept") {
            EXPECT_THAT(JournalLines("ironSource", "SetConsent"),
                        ElementsAre(R"(SetConsent {"value":true})"));
            // Two banners were asked for while waiting. The first one shown has the later
            // placement, so the earlier request was replaced and not queued.
            EXPECT_EQ(Calls("firebase", "LogEvent", "ad_banner_show").at(0).args.at("placement"), "ingame");
            EXPECT_FLOAT_EQ(ads.GetBannerHeight(), 123.75f);
        } else {
            // Neither network starts without consent, but a request still calls back, without a
            // reward. Removing the ads must not reach ironSource either, as it was not
            // initialized.
            ads.ShowRewardVideo("x2coin", onReward, onClosed);
            EXPECT_FALSE(Watch());
            EXPECT_EQ(std::pair(closes, rewards), std::pair(1, 0));
            ads.SetRemovedAds();
            EXPECT_THAT(ReadJournal("ironSource"), IsEmpty());
            EXPECT_THAT(ReadJournal("admob", "Initialize"), IsEmpty());
        }
    }
}

// No frame runs between show and destroy, so the request is still waiting and must be withdrawn:
// no load follows and no height is reported for it.
TEST_F(Ads, ABannerDestroyedWhileItsRequestWaitsCanBeShownAgain) {
    for (const auto& [network, adjust] :
         {std::pair("ironSource", Engine::Action()), std::pair("admob", Engine::Action(UseAdmobBanner))}) {
        AdsManager& ads = Launch("{}", adjust);
        std::vector<float> heights;
        ads.onBannerHeightChanged.Connect([&](Mediation, float height) { heights.push_back(height); });
        ads.ShowBanner("home");
        ads.DestroyBanner();
        RunFor(2);
        EXPECT_THAT(Calls(network, "Load", "Banner"), IsEmpty());
        ads.ShowBanner("home");
        RunFor(2);
        EXPECT_THAT(JournalNames(network, "Show"), ElementsAre("Banner"));
        EXPECT_THAT(Ui::VisibleTexts(), Contains("Test ad"));
        ads.DestroyBanner();
        RunFor(1);
        EXPECT_THAT(heights, ElementsAre(FloatEq(123.75f), 0));
        EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
    }
}

// Loads come at about 0, 2 and 34 seconds. The second reuses the id; by the third the interval has
// passed and there is a new one.
TEST_F(Ads, TheCollapsibleBannerKeepsItsRequestIdUntilTheIntervalHasPassed) {
    AdsManager& ads = Launch("{}", UseAdmobBanner);
    for (const double seconds : {2, 32, 2}) {
        ads.DestroyBanner();
        ads.ShowBanner("home");
        RunFor(seconds);
    }
    std::vector<std::string> ids;
    for (const JournalEntry& load : Calls("admob", "Load", "Banner")) {
        EXPECT_EQ(load.args.at("collapsible"), "bottom");
        ids.push_back(load.args.at("collapsible_request_id"));
    }
    ASSERT_THAT(ids, ElementsAre(SizeIs(36), SizeIs(36), SizeIs(36)));
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
}

// A window of width 0 must still give a small positive height.
TEST_F(Ads, BannerHeightsFollowTheScreenDensityHoweverSmall) {
    const std::tuple<int, BannerSize, float> cases[] = {{360, BannerSize::SmartBanner, 100},
                                                        {720, BannerSize::AdaptiveBanner, 130},
                                                        {1080, BannerSize::SmartBanner, 109.5f},
                                                        {0, BannerSize::SmartBanner, 0.28f}};
    for (const auto& [width, size, height] : cases) {
        AdsManager& ads = Launch("{}", [&] {
            Screen::SetWindowSize(width, width * 2);
            ISSettings::Instance()->BannerSize = size;
        });
        EXPECT_NEAR(ads.GetBannerHeightEstimate(), height, 0.01) << width;
    }
}

// ShowMRec counts y from the opposite edge to the world box: in a window 1280 high, 960 becomes
// 320, while x stays 360.
TEST_F(Ads, TheRectangleIsCentredOnItsPoint) {
    Launch("{}", [] { Screen::SetWindowSize(720, 1280); }).ShowMRec("home", {360, 960});
    RunFor(2);
    const Ui::Box box = Ui::RectTransform::Of(*Scenes::Find("TestAdBox")).WorldBox();
    EXPECT_LT(glm::distance(box.Center(), Vector2(360, 1280 - 960)), 0.1f);
    EXPECT_LT(glm::distance(box.Size(), Vector2(600, 500)), 0.1f);
}

// Blanks around the whole text go, but the one before b and the empty entry between two commas
// stay. The journal shows the ids of the single call joined by commas.
TEST_F(Ads, TestDevicesAreSplitAtCommasAndFollowTheSimulator) {
    Launch(R"({"remoteConfig": {"ad_test_devices_android": " a, b,,c "}})");
    EXPECT_THAT(JournalNames("admob", "SetTestDeviceIds"), ElementsAre("SIMULATOR,a, b,,c"));
}

TEST_F(Ads, ThePrivacyButtonShowsOnlyWhereConsentIsRequiredAndReopensTheForm) {
    const auto addButton = [&] {
        Node& canvas = Ui::MakeCanvas(Node::Create("Canvas")).Owner();
        Ui::AddButton(canvas, "privacy", Ui::Stretch()).Owner().Add<ModifyConsentButton>();
        RunFrames();
    };
    Launch();
    addButton();
    EXPECT_THAT(ButtonNames(), IsEmpty());

    Launch(R"({"consent": "required"})");
    TapButton(*this, "consentDecline");
    addButton();
    TapButton(*this, "privacy");
    RunFrames(2);
    EXPECT_THAT(ButtonNames(), UnorderedElementsAre("consentAccept", "consentDecline"));

    // The first refusal left the status false; setting it to true gives the second refusal
    // something to take back.
    UserData::SetGDPRConsentStatus(true);
    TapButton(*this, "consentDecline");
    RunFrames(2);
    EXPECT_FALSE(UserData::GDPRConsentStatus()) << "a consent that is withdrawn must not reach ironSource";
}

TEST_F(Ads, RemovalLeavesOnlyTheRewardedFormats) {
    AdsManager& ads = Launch();
    ads.ShowBanner("home");
    ads.ShowMRec("home", {270, 480});
    RunFor(2);
    EXPECT_THAT(JournalNames("", "Show"), ElementsAre("Banner", "MRec"));
    ads.DestroyMRec();
    // This rectangle is still waiting when the ads are removed, so the empty screen below shows
    // that waiting requests are dropped too.
    ads.ShowMRec("home", {270, 480});
    ads.SetRemovedAds();
    ads.ShowInterstitial("here", onClosed, true);
    EXPECT_FALSE(Watch(2));
    EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
    ads.ShowRewardInterstitial("here", onReward, onClosed);
    EXPECT_TRUE(Watch(3.2));
    EXPECT_EQ(std::pair(closes, rewards), std::pair(2, 1));
}

// Three closes and no reward are expected: the banner has no callback, and Watch closes a rewarded
// ad after half a second, too early to earn.
TEST_F(Ads, WithoutNetworkFirebaseOrSettingsEveryCallerStillContinues) {
    const auto expectPlayable = [&](AdsManager& ads) {
        ads.ShowBanner("home");
        ads.ShowInterstitial("here", onClosed, true);
        Watch();
        ads.ShowRewardVideo("here", onReward, onClosed);
        Watch();
        ads.ShowAOA("here", onClosed);
        Watch();
        EXPECT_EQ(std::pair(closes, rewards), std::pair(3, 0));
    };
    expectPlayable(
        Launch("{}", [] { Application::SetInternetReachability(Application::Reachability::NotReachable); }));
    EXPECT_THAT(ReadJournal("", "Load"), IsEmpty());
    expectPlayable(Launch(R"({"firebase": {"available": false}})", {}, 8));
    EXPECT_THAT(ReadJournal("", "Show"), SizeIs(4));
    for (const std::string asset : {"MaxSettings", "ISSettings", "AdmobSettings", "RemoteKey"}) {
        RemoveAsset(asset + "/" + asset + ".json");
        expectPlayable(Launch());
    }
}

TEST_F(Ads, ASceneChangeOrAQuitWhileAnAdIsUpTouchesNothingDead) {
    AdsManager& ads = Launch();
    Scenes::Register("Empty", [](Node&) {});
    Node& screen = Node::Create("Screen");
    // Loading the scene destroys the node, so the reward callback bound to it must not run
    // although the ad was watched long enough. The close callback is not bound to the node and
    // still runs.
    ads.ShowRewardVideo("x2coin", screen.WhileAlive([&screen] { ADD_FAILURE() << screen.Name(); }), onClosed);
    RunFor(1);
    EXPECT_THAT(ButtonNames(), ElementsAre("adClose"));
    Scenes::Load("Empty");
    EXPECT_TRUE(Watch(3));
    EXPECT_EQ(closes, 1);
    ads.ShowAOA("AppOpen", onClosed);
    RunFor(1);
    // The test ends with this ad on screen, so the engine shuts down underneath it.
    EXPECT_TRUE(ads.IsAOAShowing());
}

} // namespace
} // namespace Zor
