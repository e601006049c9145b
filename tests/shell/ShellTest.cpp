/*
 * Tests the parts of the game around a level: the scene overlay with its loading bar, reminders
 * and cloud messages, the rating popup, the safe area and ad widgets, tutorial steps, and cloud
 * storage logging. Most tests call Begin to restart the game at home with chosen services, then
 * act through singletons or taps, run simulated time, and compare the journal, the log or the
 * reachable buttons with what they expect. The journal and the log are emptied at chosen moments,
 * so the place of a clearing call decides which events a check can see.
 */
#include "ads/AdsManager.h"
#include "core/Events.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "player/UserData.h"
#include "services/Firebase.h"
#include "shell/CloudStorage.h"
#include "shell/RatePopup.h"
#include "shell/SafeArea.h"
#include "shell/Transition.h"
#include "shell/ads/AdWidgets.h"
#include "shell/ads/NativeAdViews.h"
#include "shell/tutorial/TutorialSystem.h"
#include "support/Fingers.h"
#include "support/GameFixture.h"
#include "support/StandIns.h"

namespace Zor {
namespace {

using namespace Testing;
using namespace testing;
using Engine::Action;

// Begin may be called several times in one test. Each call is a restart of the game, which lets a
// test check what outlives one.
class ShellTest : public GameFixture {
public:
    /// At home, with every service up.
    void Begin(std::string_view services = "{}") {
        Restart();
        // The services are written between the restart and the launch, so that the launched game
        // finds them in place.
        WriteServices(services);
        Launch("Home");
        // Six seconds let the start settle. The journal is cleared after them, so a test sees only
        // what it causes itself.
        RunFor(6);
        ClearJournal();
    }

    // Expects the popup to be up already. The rate button must be missing until a star is chosen,
    // and the popup must be gone a second after the rating is sent.
    void Rate(const char* star) {
        RunFor(0.5);
        EXPECT_FALSE(HasButton("rateButton"));
        Tap(star);
        Tap("rateButton");
        RunFor(1);
        EXPECT_FALSE(RatePopup::Instance()->IsShowing());
    }

    /// Which of `calls` calls show the popup, counted from 1. Each call that does not show it must
    /// run its callback at once.
    static std::vector<int> OffersIn(int calls) {
        std::vector<int> offers;
        for (int call = 1; call <= calls; ++call) {
            // The counter is shared because a popup that does show may keep its callback and run
            // it after this turn of the loop, when a plain local would be gone.
            const auto ran = std::make_shared<int>(0);
            if (RatePopup::Instance()->ShowIfAvailable([ran] { ++*ran; }))
                offers.push_back(call);
            else
                EXPECT_EQ(*ran, 1) << "call " << call;
        }
        return offers;
    }
};

TEST_F(ShellTest, ALoadIsCoveredFromStartToEndEvenWhileTimeStandsStill) {
    Begin();
    Transition& overlay = *Transition::Instance();
    // With game time stopped, the fades below can finish only if the overlay does not depend on
    // scaled time.
    Time::SetScale(0);
    // Left empty until the callback runs, so a callback that never came fails the check below just
    // as an uncovered end does.
    std::optional<bool> coveredAtTheEnd;
    overlay.LoadScene("TestCommon", true, true, true, [&] { coveredAtTheEnd = overlay.IsShowing(); });
    // No frame has run yet: the buttons must be out of reach from the call itself, not from the
    // end of the fade.
    EXPECT_THAT(ButtonNames(), IsEmpty());
    RunFor(0.25);
    // A quarter of a second in, the old scene is still the active one, because the load waits for
    // the cover.
    EXPECT_EQ(Scenes::ActiveName(), "Home");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "TestCommon"; }));
    // RunUntil stops at the first frame on which the new scene is active, and the cover must be
    // fully opaque by then.
    EXPECT_EQ(overlay.fadeImages.front()->color.a, 1);
    RunFor(0.5);
    EXPECT_EQ(coveredAtTheEnd, true);
    EXPECT_FALSE(overlay.IsShowing());
}

TEST_F(ShellTest, TheOverlayNeverStaysUpUnlessItIsAskedTo) {
    Begin();
    Transition& overlay = *Transition::Instance();
    // Three ways for a load or fade to end badly: a scene that does not exist, a callback that
    // throws, and a fade in that is cut short. After each, the play button must be reachable again
    // within 1.5 seconds.
    const Action attempts[] = {
        [&] { overlay.LoadScene("Nowhere", true); },
        [&] { overlay.LoadCurrentScene(true, false, false, [] { throw std::runtime_error("faulty"); }); },
        [&] {
            overlay.FadeIn([] { ADD_FAILURE() << "a fade that was cut short finished"; });
            overlay.FadeOut();
        }};
    for (const Action& attempt : attempts) {
        attempt();
        RunFor(1.5);
        EXPECT_TRUE(HasButton("bntPlay"));
    }
    // Three attempts leave two errors. Taking them also empties the fixture's log, whose
    // destructor fails the test on any exception still in it.
    EXPECT_THAT(TakeErrors(), SizeIs(2));

    // The one case where the overlay is meant to stay: with false as the second argument it is
    // still up two seconds later.
    overlay.LoadScene(SceneIndex::kHome, false);
    RunFor(2);
    EXPECT_TRUE(overlay.IsShowing());
}

TEST_F(ShellTest, TheOverlaysBarKeepsWithinItsEndsAndItsCaptionCountsDots) {
    Begin();
    Transition& overlay = *Transition::Instance();
    overlay.FadeIn({}, {}, 0, 1, 0);
    EXPECT_EQ(overlay.fadeImages.front()->color.a, 1) << "at once";

    const LoadingProgressBar& bar = *overlay.loadingProgressBar;
    // 1.3 is shown as 1 and -1 as 0. The handle stands at the shown share of the fill's width, so
    // at 0.5 it is halfway along. The shown values are exact as floats, hence the plain
    // comparison.
    for (const auto& [asked, shown] : {std::pair{1.3f, 1.f}, {-1.f, 0.f}, {0.5f, 0.5f}}) {
        overlay.ShowProgress(asked);
        EXPECT_EQ(bar.CurrentProgress(), shown);
        EXPECT_FLOAT_EQ(bar.handerTf->AnchoredPosition().x, shown * bar.progressFill->Rect().Size().x);
    }
    std::vector<std::string> captions;
    // Starting a quarter of a second in puts the samples at 0.25, 0.75, 1.25, 1.75 and 2.25
    // seconds, between the half-second changes and not on them. The fifth sample shows that the
    // dots start over after three.
    RunFor(0.25);
    for (int step = 0; step < 5; ++step) {
        captions.push_back(bar.loadingText->text->Text());
        RunFor(0.5);
    }
    EXPECT_THAT(captions, ElementsAre("Loading", "Loading.", "Loading..", "Loading...", "Loading"));

    overlay.FadeOut();
    RunFor(0.4);
    EXPECT_FALSE(overlay.IsShowing() || bar.Owner().ActiveSelf());
    // The bar last showed 0.5, so a zero here means that hiding resets it for the next load.
    EXPECT_EQ(bar.CurrentProgress(), 0);
}

TEST_F(ShellTest, RemindersStartWithALoadOfHomeAndLastWhileThePlayerIsAway) {
    // The second entry is empty and must send nothing. The third has neither contents nor a repeat
    // time, so its text is empty and its line has no repeatSeconds.
    WriteAsset("LocalNotifyData/LocalNotifyData.json", R"({"data": [
        {"title": "Daily", "waitingTime": {"hours": 2}, "repeatTime": {"days": 1}, "contents": ["Come back"]},
        {}, {"title": "Once", "waitingTime": {"minutes": 1, "seconds": 5}}]})");
    Begin();
    const auto leaveAndReturn = [] {
        Application::SetFocus(false);
        Application::SetFocus(true);
    };
    // The game is at home already, but it was launched there. Until the overlay has loaded home,
    // leaving the game sends no reminder.
    leaveAndReturn();
    EXPECT_THAT(JournalLines("notifications"), IsEmpty());

    Transition::Instance()->LoadScene(SceneIndex::kHome, true);
    RunFor(2);
    EXPECT_TRUE(AdsManager::PauseInsideApp());
    EXPECT_THAT(JournalNames("notifications", "RegisterChannel"), ElementsAre("channel_id"));
    ClearJournal();
    leaveAndReturn();
    // 2 hours are 7200 seconds, 1 day is 86400, and 1 minute 5 seconds is 65. The sends come first
    // and the cancel last, since reminders go out when focus is lost and are withdrawn when it
    // returns.
    EXPECT_THAT(
        JournalLines("notifications"),
        ElementsAre(
            R"(Send Daily {"text":"Come back","channel":"channel_id","afterSeconds":7200,"repeatSeconds":86400})",
            R"(Send Once {"text":"","channel":"channel_id","afterSeconds":65})", "CancelAll"));
}

TEST_F(ShellTest, ACloudMessageIsRepostedOnceNotificationsAreUpAndTheTokenIsNeverLogged) {
    Begin();
    // An empty token would spoil the next check, because every line contains the empty string.
    ASSERT_THAT(UserData::FCMToken(), Not(IsEmpty()));
    EXPECT_THAT(TakeLog(), Each(Not(HasSubstr(UserData::FCMToken()))));
    // The first message arrives before notifications are up and is not reposted. The second comes
    // a second later and is, so the journal holds a single send.
    for (const char* title : {"too early", "News"}) {
        Services::Get<Services::FirebaseMessaging>().messageReceived.Emit({"sender", {{title, "body"}}});
        RunFor(1);
    }
    EXPECT_THAT(JournalNames("notifications", "Send"), ElementsAre("News"));
}

TEST_F(ShellTest, TheRatePopupTakesItsTurnFromRemoteConfiguration) {
    // Each pair holds the services and the calls, out of eight, that must show the popup. With
    // nothing configured only the fourth does, and a rating_location of 2 moves that to the first.
    // A location of 1 or a rating_popup of false means no offer at all.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"{}", {4}},
        {R"({"remoteConfig": {"rating_location": "2"}})", {1}},
        {R"({"remoteConfig": {"rating_location": "1"}})", {}},
        {R"({"remoteConfig": {"rating_popup": "false"}})", {}}};
    for (const auto& [services, offers] : cases) {
        Begin(services);
        EXPECT_EQ(OffersIn(8), offers) << services;
    }
}

TEST_F(ShellTest, OnlyTheTopStarAndAFinishedReviewEndTheAsking) {
    // The number is how many review calls the journal must hold: none for four stars, one when the
    // request fails, two when the request works and the launch fails.
    const std::tuple<const char*, const char*, int> unrated[] = {
        {"{}", "star4", 0},
        {R"({"review": "request-fails"})", "star5", 1},
        {R"({"review": "launch-fails"})", "star5", 2}};
    for (const auto& [services, star, storeCalls] : unrated) {
        Begin(services);
        // From the second round on, this also proves that the rating before it did not end the
        // asking, as the popup is offered on the fourth call again.
        ASSERT_THAT(OffersIn(4), ElementsAre(4));
        Rate(star);
        EXPECT_THAT(JournalLines("review"), SizeIs(storeCalls));
    }

    // The review also works after a scene has taken an earlier flow's object with it.
    Scenes::Load(SceneIndex::kHome);
    // Passing true shows the popup out of its turn, so no calls need to be counted first.
    RatePopup::Instance()->ShowIfAvailable({}, true);
    RunFor(0.5);
    ClearJournal();
    Tap("star5");
    Tap("rateButton");
    EXPECT_THAT(JournalLines("review"), ElementsAre("RequestReviewFlow"));

    Begin();
    OffersIn(4);
    Rate("star5");
    // The restart between the rating and the last count shows that the end of the asking is
    // remembered beyond one run of the game.
    Begin();
    EXPECT_THAT(OffersIn(8), IsEmpty());
}

TEST_F(ShellTest, TheRatePopupsCloseButtonComesLateAndSwellsFromItsFullSize) {
    Begin();
    RatePopup& popup = *RatePopup::Instance();
    popup.ShowIfAvailable({}, true);
    // The button is missing at 0.9 seconds and must be there by 1.5.
    RunFor(0.9);
    EXPECT_FALSE(HasButton("closeButton"));
    RunFor(0.6);

    const Node& close = popup.closeButton->Owner();
    const std::vector<Ui::ReachableButton> buttons = Ui::ReachableButtons();
    const auto button = std::ranges::find(buttons, close.Name(), &Ui::ReachableButton::name);
    ASSERT_NE(button, buttons.end());
    // Only the press is queued, never the release, so the button is still held when its scale is
    // read. A result of 1.1 means that the swelling started from a scale of 1, not from one caught
    // while the button was still appearing.
    Input::QueuePointer(Input::Phase::Began, button->point);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(close.LocalScale().x, 1.1f);
}

TEST_F(ShellTest, TheSafeAreaAndTheSpacerFollowNotchAndBanner) {
    Begin();
    Screen::SetWindowSize(1080, 2400);
    Screen::SetInsets({.bottom = 20, .top = 30});
    Node& canvas = Ui::MakeCanvas(Node::Create("Canvas")).Owner();
    const Ui::RectTransform& safe = Ui::RectTransform::Of(AddSafeArea(canvas));
    auto& spacer = canvas.Add<BannerAdListener>();
    spacer.myRect = Ui::AddRect(canvas, "Spacer", Ui::At({}, {100, 100}));
    spacer.bonusDelta = 10;
    RunFrames();

    // An inset of 20 becomes 60 on the canvas and a banner of 50 becomes 62.5. AdMob's banner adds
    // to the inset, giving 122.5, while ironSource's takes its place. The spacer is the banner
    // plus bonusDelta, 62.5 + 10 = 72.5, but 0 without a banner. All cases use the same objects,
    // so the last one also shows the bottom edge returning to the inset.
    const std::tuple<Mediation, float, float, float> cases[] = {{Mediation::admob, 50, 60 + 62.5f, 72.5f},
                                                                {Mediation::ironSource, 50, 62.5f, 72.5f},
                                                                {Mediation::ironSource, 0, 60, 0}};
    for (const auto& [network, height, bottom, spacerHeight] : cases) {
        AdsManager::Instance()->onBannerHeightChanged.Emit(network, height);
        EXPECT_NEAR(safe.WorldBox().min.y, bottom, 0.01);
        EXPECT_NEAR(safe.WorldBox().max.y, 2400 - 90, 0.01);
        EXPECT_EQ(spacer.myRect->Size(), Vector2(100, spacerHeight));
    }
    Screen::SetInsets({});
}

TEST_F(ShellTest, ASafeAreaMadeUnderAnIronSourceBannerKeepsToTheScreensEdge) {
    Begin();
    Screen::SetWindowSize(1080, 2400);
    Screen::SetInsets({.bottom = 20});
    AdsManager& ads = *AdsManager::Instance();
    // The test has a meaning only for ironSource, whose banner replaces the bottom inset, so it
    // stops here under another network.
    ASSERT_EQ(ads.BannerMediation(), Mediation::ironSource);
    ads.ShowBanner("home");
    ASSERT_TRUE(RunUntil([&] { return ads.GetBannerHeight() > 0; })) << "the banner comes up";
    RunFor(2);
    Node& canvas = Ui::MakeCanvas(Node::Create("Canvas")).Owner();
    // The area is made after the banner came up. It cannot count on hearing of a height change and
    // has to take the current height when it starts.
    const Ui::RectTransform& safe = Ui::RectTransform::Of(AddSafeArea(canvas));
    RunFrames();
    // Not the inset and the banner both: the banner stands on the screen's edge.
    EXPECT_NEAR(safe.WorldBox().min.y, SafeArea::CanvasRatio() * ads.GetBannerHeight(), 0.01);
    Screen::SetInsets({});
}

TEST_F(ShellTest, ARewardButtonExplainsItselfUntilAVideoHasLoaded) {
    Launch("TestAds");
    RunFrames(2);
    Tap("tabMore");
    // Only a few frames have run, so no video has loaded yet and the mask still covers the reward
    // button. Tapping the mask gives the explanation.
    RunFrames(2);
    Tap("disableMask");
    EXPECT_TRUE(ShowsText("AD NOT AVAILABLE!"));
    EXPECT_TRUE(RunUntil([&] { return HasButton("RewardAdButton"); }));
    EXPECT_FALSE(HasButton("disableMask"));
}

TEST_F(ShellTest, ANativeViewIsSpawnedOnceAndGoesWhenAdsAreRemoved) {
    Begin();
    Node& holder = Node::Build("Holder", nullptr, [](Node& node) {
        auto& spawner = node.Add<NativeAdAutoSpawn>();
        spawner.container = node.AddChild("Container");
        spawner.trackingScreenName = "shop";
        spawner.nativeAdPrefab = Template("View", [](Node& made) {
            auto& view = made.Add<NativeAdView_UI>();
            view.autoListener = true;
            view.mainImage = Ui::AddImage(made, "Picture", {}, {});
            view.loadingObj = made.AddChild("Loading");
            view.loadingObj->SetActive(false);
        });
    });
    // Switching the holder off and on gives the spawner a second chance to spawn. There must still
    // be one view.
    holder.SetActive(false);
    holder.SetActive(true);
    // Passing true includes inactive nodes, which is needed here because the spawned view starts
    // inactive.
    const auto views = holder.GetAllInChildren<NativeAdView_UI>(true);
    ASSERT_THAT(views, SizeIs(1));
    NativeAdView_UI& view = *views.front();
    EXPECT_EQ(view.screenName, "shop");
    EXPECT_FALSE(view.Owner().IsActive());

    // Until an ad arrives, an active view shows its loading object and keeps the picture fully
    // transparent.
    view.Owner().SetActive(true);
    EXPECT_TRUE(view.loadingObj->IsActive());
    EXPECT_EQ(view.mainImage->color.a, 0);
    AdsManager::Instance()->SetRemovedAds();
    // No frame runs after the removal, so the view has to go during the call itself.
    EXPECT_FALSE(view.Owner().IsActive());
}

TEST_F(ShellTest, ATutorialStepRunsUntilItsEventAndTakesThatEventsListenersWithIt) {
    struct Done {};
    std::vector<std::string> heard;
    EventDispatcher& bus = *EventDispatcher::Instance();
    bus.AddListener<TutorialStart<int>>(
        [&](TutorialStart<int> start) { heard.push_back(fmt::format("start {}", start.stepObject)); });
    bus.AddListener<TutorialStop<int>>(
        [&](TutorialStop<int> stop) { heard.push_back(fmt::format("stop {}", stop.stepObject)); });
    bus.AddListener<Done>([&] { heard.push_back("done"); });

    TutorialSystem& system = *TutorialSystem::Instance();
    // Both steps have the same object type and the same event. Both report a start, but only the
    // later one is stopped by the event, and the earlier one is no longer waiting afterwards.
    system.RunStep<int, Done>(1);
    system.RunStep<int, Done>(2);
    EXPECT_TRUE(system.WaitingStep(1));
    EXPECT_FALSE(system.WaitingStep(2));
    Dispatch<Done>();
    // Nothing is heard the second time: the first event removed its listeners, the test's own
    // among them.
    Dispatch<Done>();
    EXPECT_THAT(heard, ElementsAre("start 1", "start 2", "done", "stop 2"));
    EXPECT_FALSE(system.GetStep<int>());
    EXPECT_FALSE(system.WaitingStep(1));
}

TEST_F(ShellTest, CloudStorageSaysItIsOffAndOnlyItsOwnDebugLinesCarryItsTag) {
    ZorConfig::SetLogEnable(true);
    // Drops the lines logged so far, so that the checks on every line below concern cloud storage
    // alone.
    TakeLog();
    CloudStorage& storage = *CloudStorage::Instance();
    bool answered = false;
    storage.Download("levels/1.json", 64, [&](std::vector<std::byte>) { answered = true; });
    CloudStorage::DebugLog("quota");
    // The frames give an answer that was put off a chance to arrive, so the check also covers late
    // callbacks.
    RunFrames();
    EXPECT_FALSE(answered);
    EXPECT_THAT(TakeLog(), AllOf(Contains(HasSubstr("Flag FIREBASE & FCS was not set")),
                                 Contains(HasSubstr("Turn on `Use Cloud Storage` in `ApiSettings` first")),
                                 Contains(HasSubstr("[FIREBASE-FCS] quota")),
                                 Each(Not(HasSubstr("[FIREBASE-FCS] Turn"))),
                                 Each(Not(HasSubstr("[FIREBASE-FCS] Flag")))));
}

enum class Lesson { First, Second };
constexpr Core::Data::EnumNames::Entry kLessons[] = {{0, "First"}, {1, "Second"}};
// Nothing here calls this by name. Template code finds it through argument-dependent lookup, so it
// must stay in the namespace of Lesson. The table it returns has static storage and outlives the
// call.
Core::Data::EnumNames NamesOf(Lesson) {
    return {kLessons};
}

TEST_F(ShellTest, AnEnumeratedTutorialStepIsLoggedByName) {
    struct Done {};
    ZorConfig::SetLogEnable(true);
    TakeLog();
    TutorialSystem::Instance()->RunStep<Lesson, Done>(Lesson::Second);
    // The names appear without their namespace or the enclosing test, and the step as Second
    // rather than 1.
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("type=Lesson, obj=Second, event=Done")));
}

} // namespace
} // namespace Zor
