/*
 * Plays small levels through the real scenes and checks what the in-game HUD, its settings popup,
 * and the revive and win screens do when inputs and events collide. Helpers of ScreensFixture
 * bring the game to a known screen, then State, ButtonNames, visible texts and the analytics story
 * tell what came of it. Many waits are tuned to animation lengths, so a changed animation can
 * break a test without any change of behaviour. The revive and win tests build on the same
 * fixture, and a last test throws seeded random input at it all.
 */
#include "screens/ingame/IngameHUD.h"

#include "ScreensFixture.h"
#include "ads/AdsManager.h"
#include "engine/host/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "game/level/LevelCtrl.h"
#include "player/UserData.h"
#include "screens/lose/LoseUI.h"
#include "screens/win/WinUI.h"
#include "support/Fingers.h"
#include "support/Levels.h"
#include "widgets/SFX.h"

#include <random>
#include <set>

namespace Testing {
namespace {

using namespace Tovrin::Parkora;
using testing::UnorderedElementsAre;

class IngameHudTest : public ScreensFixture {
protected:
    // Waits half a second for closing animations, then asks for both the state and the button: a
    // popup left open would cover the button even if the state had already gone back to Playing.
    void ExpectPlayable() {
        RunFor(0.5);
        EXPECT_EQ(State()["state"], "Playing");
        EXPECT_TRUE(HasButton("SettingsButton"));
    }
};

TEST_F(IngameHudTest, TheSettingsAreWhatClosesThoughTheBannerCameUpAfterThem) {
    Play();
    for (const bool byKey : {false, true}) {
        TapWhenReady("SettingsButton");
        EXPECT_EQ(State()["state"], "Pause");
        // The bar is raised after the settings, so closing must pick the settings rather than
        // whatever came up last.
        IngameHUD::Instance()->ShowCrossBar("Stays");
        // The cast gives both branches of the conditional the type void, as TapWhenReady returns
        // nothing.
        byKey ? void(Do("back")) : TapWhenReady("bntClose");
        ExpectPlayable();
        EXPECT_TRUE(ShowsText("Stays"));
        IngameHUD::Instance()->HideCrossBar();
    }
    // The count is odd on purpose of the check: if the key merely toggled the settings, the third
    // press would leave them open and the game paused.
    for (int press = 0; press < 3; ++press)
        Do("back");
    ExpectPlayable();
}

TEST_F(IngameHudTest, AWarningHidesItselfButNotARequestThatReplacedIt) {
    Play();
    // Four parked cars lose the level, so three bring up the warning about the last space.
    TapCars({0, 1, 2});
    ASSERT_TRUE(RunUntil([&] { return ShowsText("One space left"); }));
    RunFor(1.7);
    EXPECT_FALSE(ShowsText("One space left"));

    IngameHUD::Instance()->FlashCrossBar("Warning");
    // The flashed warning is still pending when the request replaces it. The 3 seconds that follow
    // outlast the 1.7 in which a warning goes away, so a leftover timer would have hidden the
    // request by then.
    RunFor(1.1);
    IngameHUD::Instance()->ShowCrossBar("Request");
    Do("back");
    RunFor(3);
    EXPECT_TRUE(ShowsText("Request"));
}

TEST_F(IngameHudTest, NoticesAndTheHardLevelSignLetTapsThrough) {
    Play(kHardLevel);
    ASSERT_TRUE(ShowsText("Hard level!"));
    IngameHUD::Instance()->ShowCrossBar("Request");
    Dispatch(GameEvents::OnGameTutorial{true, "Step"});
    // Long enough for the notices to come in, yet early, because the hard level sign is gone a
    // second later.
    RunFor(0.4);
    // Probes the middle column of the screen from a quarter of its height to 85 percent, where no
    // UI element may catch the touch and keep it from the cars.
    for (float y = 0.25f; y < 0.85f; y += 0.02f)
        EXPECT_EQ(Ui::HitTest(Screen::Size() * Vector2(0.5f, y)), nullptr) << y;
    RunFor(1);
    EXPECT_FALSE(ShowsText("Hard level!"));
    EXPECT_TRUE(ShowsText("Level 5"));
}

TEST_F(IngameHudTest, ALossBehindTheSettingsClosesThemAndCanBeRevived) {
    Play();
    TapCars({0, 1, 2, 3});
    // Tapped without waiting, so that the settings open before the loss caused by the fourth car
    // shows its screen.
    Tap("SettingsButton");
    // The close button is the last of the revive buttons to appear, so btnUseCoin can be tapped
    // below without a further wait.
    WaitFor("btnClose");
    EXPECT_EQ(State()["state"], "EndGame");
    IngameHUD::Instance()->ShowCrossBar("On top");
    Tap("btnUseCoin");
    ExpectPlayable();
    Win();
}

TEST_F(IngameHudTest, AWinBehindTheSettingsLeavesOnlyTheWinScreenWhateverTheBackKeyDoes) {
    Play();
    IngameHUD::Instance()->ShowCrossBar("Request");
    TapWhenReady("SettingsButton");
    // Wins directly, without parking a car, while the settings are still open.
    LevelCtrl::Instance()->WinLevel();
    RunFor(1.4);
    // The win screen must have cleared away the bar and the settings, and its own Next caption is
    // not due yet.
    EXPECT_THAT(Ui::VisibleTexts(),
                testing::Not(testing::Contains(testing::AnyOf("Request", "Settings", "Next"))));
    RunFor(0.2);
    IngameHUD::Instance()->ShowCrossBar("Late");
    // So many presses spread over the entrance and after it; none may leave the win screen or
    // bring the settings back.
    for (int press = 0; press < 30; ++press)
        Do("back");
    EXPECT_THAT(ButtonNames(), UnorderedElementsAre("btnAds", "btnNext"));
    EXPECT_EQ(State()["state"], "EndGame");
    // The level number moves on with the win itself, before Next is tapped.
    EXPECT_EQ(State()["level"], kPlainLevel + 1);
}

TEST_F(IngameHudTest, SoundGoesOffAfterItsClickAndOnAtOnce) {
    Play();
    TapWhenReady("SettingsButton");
    TapWhenReady("btnSound");
    // Still on right after the tap, or the click of the button would be muted together with the
    // rest.
    EXPECT_TRUE(SFX::Instance()->SoundEnable());
    RunFor(0.15);
    EXPECT_FALSE(SFX::Instance()->SoundEnable());
    Tap("btnSound");
    EXPECT_TRUE(SFX::Instance()->SoundEnable());
}

TEST_F(IngameHudTest, RetryReportsALossAndLoadsTheLevelOnce) {
    Play();
    TapCars({0});
    TapWhenReady("SettingsButton");
    // Lets earlier events reach the journal before it is cleared, so the story below holds only
    // what the retry causes.
    RunFor(5);
    ClearJournal();
    // Three quick taps must still give one loss and one start, as the exact list below demands.
    Hammer("restartButton");
    RunFor(5);
    EXPECT_THAT(Story(), testing::ElementsAre("lose_level_6", "screen Ingame", "start_level_6"));
    EXPECT_EQ(State()["committed"], 0);
    ExpectPlayable();
}

/// The banner's placement names where a change of scene leads, except that Next keeps the last one
/// and leaving a level by its settings always names home.
TEST_F(IngameHudTest, EveryWayOutOfAScreenAsksForTheBannerOfWhereItLeads) {
    // Runs one way out and returns the placements asked for during it and the 2 seconds after. A
    // set is used because repeated requests for the same placement do not matter here, only which
    // ones occur.
    const auto placementsAfter = [&](const std::function<void()>& leave) {
        ClearJournal();
        leave();
        RunFor(2);
        std::set<std::string> placements;
        for (JournalEntry& entry : ReadJournal("firebase", "LogEvent"))
            if (entry.name == "ad_banner_show") placements.insert(entry.args["placement"]);
        return placements;
    };
    using testing::ElementsAre;
    Launch();
    WaitForHome();
    EXPECT_THAT(placementsAfter([&] {
                    TapWhenReady("bntPlay");
                    WaitForLevel(1);
                }),
                ElementsAre("ingame"));
    EXPECT_THAT(placementsAfter([&] {
                    Win();
                    TapWhenReady("btnNext");
                    WaitForLevel(2);
                }),
                ElementsAre("ingame"));
    EXPECT_THAT(placementsAfter([&] {
                    Lose();
                    // The first close turns the revive screen to its "Give up?" page, and the
                    // second one leaves the level.
                    TapWhenReady("btnClose");
                    TapWhenReady("btnClose");
                    WaitForHome();
                }),
                ElementsAre("home"));
    // Gets back into the level outside the measurement, so that its own "ingame" request is not
    // counted with the restart.
    TapWhenReady("bntPlay");
    WaitForLevel(2);
    EXPECT_THAT(placementsAfter([&] {
                    TapWhenReady("SettingsButton");
                    TapWhenReady("restartButton");
                    WaitForLevel(2);
                }),
                ElementsAre("home"));
}

TEST_F(IngameHudTest, FingersOnRetryAndHomeLeaveOnce) {
    Play();
    TapWhenReady("SettingsButton");
    // The restart button is touched first and wins: the level has to be playable again at the end,
    // with a single loss reported.
    TapTogether("restartButton", "ReloadLevelButton");
    RunFor(5);
    EXPECT_EQ(std::ranges::count(Story(), "lose_level_6"), 1);
    ExpectPlayable();
}

TEST_F(IngameHudTest, NoButtonLiesUnderTheBanner) {
    Screen::SetWindowSize(360, 640); // The smaller the window, the more the banner is underestimated.
    Play();
    // Pairs each reachable button's name with the height of its lower edge, which is its centre
    // minus half its size. In a window 360 wide the limit below is 360 * 50 / 360 = 50, so a
    // button centred at 70 and 30 high ends at 55 and passes. The name is there to tell which
    // button failed.
    const auto inSight = [] {
        std::vector<std::pair<std::string, float>> heights;
        for (const Ui::ReachableButton& button : Ui::ReachableButtons())
            heights.emplace_back(button.name, button.point.y - button.size.y / 2);
        return heights;
    };
    // The stand-in banner is 50 dp high, of a screen that is 360 dp wide.
    const auto clear = testing::Each(testing::Pair(testing::_, testing::Gt(Screen::Size().x * 50 / 360)));
    AdsManager::Instance()->ShowBanner("ingame");
    RunFor(5);
    EXPECT_THAT(inSight(), clear);
    Lose();
    // Turns to the "Give up?" page, whose buttons lie elsewhere and are checked as well. Its
    // btnUseCoin then revives the level so that Win can finish it.
    Do("back");
    RunFor(3);
    EXPECT_THAT(inSight(), clear);
    Tap("btnUseCoin");
    Win();
    RunFor(1);
    EXPECT_THAT(inSight(), clear);
}

using ReviveTest = IngameHudTest;

TEST_F(ReviveTest, ItsButtonsComeOneByOneAndAgainAtTheNextLoss) {
    // Exactly two revives at 100 each, so the balance goes from 200 to 100 and then to 0.
    UserData::SetCoin(200);
    Play();
    for (int loss = 0; loss < 2; ++loss) {
        LevelCtrl::Instance()->LoseLevel();
        RunFor(0.9);
        EXPECT_TRUE(ShowsText("Out of space!"));
        // The video button comes first, the coin button within the next 1.5 seconds, and the close
        // button after both. The second round shows that the sequence starts over instead of
        // finding the buttons already there.
        EXPECT_THAT(ButtonNames(), UnorderedElementsAre("btnUseAd"));
        RunFor(1.5);
        EXPECT_THAT(ButtonNames(), UnorderedElementsAre("btnUseAd", "btnUseCoin"));
        TapWhenReady("btnClose");
        EXPECT_TRUE(ShowsText("Give up?"));
        // Three quick taps may take the price only once.
        Hammer("btnUseCoin");
        ExpectPlayable();
        EXPECT_EQ(State()["coins"], 100 - 100 * loss);
    }
}

TEST_F(ReviveTest, TooFewCoinsOrAVideoClosedEarlyReviveNothing) {
    // One coin short of the price of 100.
    UserData::SetCoin(99);
    Play();
    Lose();
    TapWhenReady("btnUseCoin");
    EXPECT_TRUE(ShowsText("Coin not enough!"));
    // One second is less than the three that earn the reward, so the revive screen must come back
    // with its offer intact.
    WatchVideo("btnUseAd", 1);
    WaitFor("btnUseAd");
    EXPECT_EQ(State()["outcome"], "Lose");
    EXPECT_EQ(State()["coins"], 99);
}

TEST_F(ReviveTest, FingersOnTheVideoAndTheCoinsDoNotPayTwice) {
    Play();
    Lose();
    // The video is touched first, so the ad opens and the coins stay at 200.
    TapTogether("btnUseAd", "btnUseCoin");
    RunFor(1);
    EXPECT_EQ(State()["coins"], 200);
    EXPECT_TRUE(AdsManager::Instance()->IsAdShowing());
}

TEST_F(ReviveTest, TheBackKeyTurnsThePageAndThenLeavesOnce) {
    Play();
    Lose();
    Do("back");
    EXPECT_TRUE(ShowsText("Give up?"));
    // One of these presses leaves the level. The others fall into the transition or onto home,
    // where they must not report a second quit or load Home again.
    for (int press = 0; press < 5; ++press)
        Do("back");
    WaitForHome();
    EXPECT_EQ(std::ranges::count(Story(), "click out_of_space_quit"), 1);
    EXPECT_EQ(std::ranges::count(Story(), "screen Home"), 1);
}

// The screen is built by hand on a canvas of its own over a running level, and revives are counted
// through a listener on its event, so the test does not depend on how the level answers a loss.
TEST_F(ReviveTest, TheSpareLoseScreenDropsItsSignAndThenSells) {
    UserData::SetCoin(900);
    Play();
    Ref<LoseUI> lose;
    Node::Build("Spare", nullptr, [&](Node& node) {
        Ui::MakeCanvas(node, 1);
        lose = AddLoseUI(node);
        // Kept inactive until Show is called, which has to bring it up by itself.
        lose->Owner().SetActive(false);
    });
    int revives = 0;
    AddListener<GameEvents::OnReviveEvent>(*lose, [&](const GameEvents::OnReviveEvent&) { ++revives; });
    lose->Show(true, {});
    // The sign is still in sight at this point and must leave no button within reach, neither its
    // own nor the HUD's.
    RunFor(1.2);
    EXPECT_THAT(ButtonNames(), testing::IsEmpty());
    TapWhenReady("bntPlayOn");
    // The screen stays open after the first purchase, so the button can be tapped again. The two
    // taps together take 800 coins and revive once: 900 - 800 = 100.
    TapWhenReady("bntPlayOn");
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(State()["coins"], 100);
    WatchVideo("bntRevive");
    EXPECT_EQ(revives, 2);
}

class WinTest : public IngameHudTest {
protected:
    // Starts from zero coins, so that the balance later equals the reward alone. The level is won
    // directly, and the helper returns as soon as the title shows, which is before the buttons
    // arrive.
    void OpenWinScreen(int level = kPlainLevel) {
        UserData::SetCoin(0);
        Play(level);
        LevelCtrl::Instance()->WinLevel();
        ASSERT_TRUE(RunUntil([&] { return ShowsText("Well done!"); }));
    }
};

TEST_F(WinTest, ThePointerSweepsThereAndBack) {
    OpenWinScreen();
    std::vector<std::string> captions;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        // A caption is stored only when it differs from the last one stored, so the frames of a
        // whole sweep shrink to the order in which the multipliers were passed.
        for (const std::string& text : Ui::VisibleTexts())
            if (text.starts_with("Claim") && (captions.empty() || captions.back() != text))
                captions.push_back(text);
    }
    EXPECT_THAT(captions,
                testing::ElementsAre("Claim x1.5", "Claim x2", "Claim x3", "Claim x2", "Claim x1.5"));
}

TEST_F(WinTest, AVideoPaysTheMultiplierThatWasPickedBeforeIt) {
    OpenWinScreen();
    // Closed too early to earn anything, so the balance stays at zero and the offer must be open
    // to a second try.
    WatchVideo("btnAds", 1);
    RunFor(2);
    EXPECT_EQ(State()["coins"], 0) << "closed early";
    WatchVideo("btnAds");
    EXPECT_FALSE(HasButton("btnNext"));
    WaitForLevel(kPlainLevel + 1);
    // 45 coins times 1.5 make 67.5, of which the whole 67 are paid.
    EXPECT_EQ(State()["coins"], 67);
}

TEST_F(WinTest, WithoutAVideoTheSweepGoesOnAndNextPaysOnce) {
    // Written before the launch, so that the game starts with both ad networks unable to fill a
    // request.
    WriteServices(R"({"ads": {"admob": "no-fill", "ironSource": "no-fill"}})");
    OpenWinScreen();
    TapWhenReady("btnAds");
    // Seeing x3 proves that the failed video did not leave the pointer stuck at its first
    // multiplier.
    EXPECT_TRUE(RunUntil([&] { return ShowsText("Claim x3"); }));
    Hammer("btnNext");
    const Node& pointer = *Scenes::Find<WinUI>()->arrow;
    const Vector3 before = pointer.LocalPosition();
    RunFor(0.2);
    EXPECT_NE(pointer.LocalPosition(), before) << "only a claim stops the pointer";
    WaitForLevel(kPlainLevel + 1);
    // Leaves time for a second payment or a second start to show up, if the extra taps had caused
    // one.
    RunFor(3);
    EXPECT_EQ(State()["coins"], 45);
    EXPECT_EQ(std::ranges::count(Story(), "start_level_7"), 1);
}

TEST_F(WinTest, OnAKeyLevelTheButtonsWaitForTheKey) {
    OpenWinScreen(kHardLevel);
    EXPECT_EQ(UserData::LastLevelHasKey(), kHardLevel);
    // The key is still on its way after 2.5 seconds. It is counted, and the buttons are let in,
    // within the following 0.6.
    RunFor(2.5);
    EXPECT_THAT(ButtonNames(), testing::IsEmpty());
    EXPECT_EQ(State()["keys"], 0);
    RunFor(0.6);
    EXPECT_THAT(ButtonNames(), UnorderedElementsAre("btnAds", "btnNext"));
    EXPECT_EQ(State()["keys"], 1);
}

/// Every frame of every animation is a moment for a tap, the back key, a resize or a focus change.
TEST_F(IngameHudTest, RandomInputAlwaysLeavesAWayOn) {
    // Enough for many revives, so that the random taps seldom run out of things to buy.
    UserData::SetCoin(5000);
    Play(2);
    // The fixed seed repeats the same sequence of numbers in each run, so a failing burst can be
    // reproduced.
    std::mt19937 random(8);
    for (int burst = 0; burst < (kSanitized ? 10 : 60); ++burst) {
        for (int step = 0; step < 25; ++step) {
            const std::vector<std::string> buttons = ButtonNames();
            const Json cars = State().value("cars", Json::array());
            // Of twelve equal choices one is the back key, one a resize and one a focus change;
            // three tap a random button and six a random car. A choice with nothing to tap only
            // lets frames pass.
            const auto choice = random() % 12;
            if (choice == 0) Do("back");
            if (choice == 1) Screen::SetWindowSize(540, random() % 2 ? 960 : 1200);
            if (choice == 2) Do("focus off"), Do("focus on");
            if (choice > 2 && choice < 6 && !buttons.empty()) Tap(buttons[random() % buttons.size()]);
            if (choice >= 6 && !cars.empty()) TapAt(cars[random() % cars.size()]["screen"]);
            // Between 0 and 24 frames, so that inputs also meet in the same frame or fall in the
            // middle of an animation.
            RunFrames(int(random() % 25));
        }
        // Lets animations and scene changes end before the state is judged.
        RunFor(8);
        ASSERT_TRUE(RunUntil([] { return !ButtonNames().empty(); }, 8)) << "burst " << burst << State();
        // Without the settings button some other screen is up, and having a button to tap is
        // enough. With it the level must really be running.
        if (!HasButton("SettingsButton")) continue;
        ASSERT_EQ(State()["state"], "Playing") << "burst " << burst;
    }
}

} // namespace
} // namespace Testing
