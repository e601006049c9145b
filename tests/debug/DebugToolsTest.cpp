/*
 * Drives the debug scenes and cheat panels as a tester would, by tapping named buttons and waiting
 * for the effect. The fixture leads from the core test scene to home and into a level, and can
 * press each button of a scene while loading it afresh between presses. Results are read from the
 * buttons and texts on screen, the stored user data and the journal of service calls. Other tests
 * make sure that a normal launch carries no debug object, and that the on-screen log copes with a
 * flood from another thread.
 */
#include "debug/DebugLevel.h"
#include "debug/DebugSetLevel.h"
#include "debug/HideAllUI.h"
#include "debug/IngameLogcat.h"
#include "engine/host/Screen.h"
#include "engine/ui/Ui.h"
#include "player/UserData.h"
#include "shell/Transition.h"
#include "support/Fingers.h"
#include "support/GameFixture.h"
#include "support/StandIns.h"

#include <set>
#include <thread>

namespace Zor {
namespace {

using namespace Testing;
using namespace testing;
using Engine::Ref;
using Logcat::IngameLogcat;
using Logcat::LogItem;

class DebugToolsTest : public GameFixture {
public:
    void TapAndWait(std::string_view button, double seconds = 0.5) {
        Tap(button);
        RunFor(seconds);
    }

    /// From "TestCore" to home, with the cheat panel open.
    void StartCheating() {
        Launch("TestCore");
        RunFor(1);
        TapAndWait("GoToGame", 1.5);
        TapAndWait("btnCheats");
    }

    // Leaves home with the panel open, waits for the level and opens the panel there, where it
    // offers the cheats for a running level.
    void CheatInALevel() {
        StartCheating();
        TapAndWait("bntPlay", 4);
        TapAndWait("btnCheats");
    }

    // Types like a user. The tap gives the field the focus, one backspace for each character
    // removes the old text, and only then is the new text queued, or it would be appended to the
    // old one.
    void SetLevel(std::string text) {
        const Ref<Ui::TextField> field = Scenes::Find<Cheat::DebugSetLevel>()->levelInput;
        Testing::Tap(*this, field->Owner().Position());
        for (std::size_t typed = field->Text().size(); typed > 0; --typed)
            Input::QueueKey(Input::Key::Backspace);
        Input::QueueText(std::move(text));
        TapAndWait("ForceSetLevel", 0.1);
    }

    /// Presses each button that `path` leads to, in a freshly loaded scene.
    void PressEveryButton(const std::string& scene, const std::vector<std::string>& path) {
        // Each press may leave the scene or change it, so the starting point is built again by
        // loading the scene and walking the path. The lose screen needs four seconds before its
        // buttons can be used.
        const auto open = [&] {
            Scenes::Load(scene);
            RunFor(0.2);
            for (const std::string& step : path)
                TapAndWait(step, step == "ShowLoseUI" ? 4 : 0.4);
        };
        open();
        // The names are taken before the first press, since pressing changes what is on screen.
        const std::vector<std::string> buttons = ButtonNames();
        for (const std::string& button : buttons) {
            SCOPED_TRACE(scene + ": " + button);
            TapAndWait(button, 1.6);
            // Whatever outlives the scene is put away as a tester would.
            for (const char* wayOut : {"adClose", "btnCloseLog", "closeButton", "unMaskButton"})
                if (HasButton(wayOut)) TapAndWait(wayOut);
            // This mask leaves ShowNotice as the only button that can be tapped, and tapping it
            // lifts the mask.
            if (button == "Mask2D") TapAndWait("ShowNotice");
            // Dropping the four letters of "Show" gives the name of the matching button, as in
            // "ShowMRec" to "DestroyMRec". The ad would otherwise stay up in the next round.
            if (button.starts_with("ShowMRec")) TapAndWait("Destroy" + button.substr(4));
            // With no button left, something would be covering the scene and nobody could get out
            // of it.
            EXPECT_THAT(ButtonNames(), Not(IsEmpty()));
            open();
            // Recorded only after the scene has opened again, so a name in the set stands for a
            // press that was fully worked through.
            pressed.insert(button);
        }
    }

    std::set<std::string> pressed;
};

TEST_F(DebugToolsTest, EveryButtonOfTestCoreAndTestCommonWorks) {
    Launch("TestCore");
    RunFor(3);
    PressEveryButton("TestCore", {});
    // The paths reach buttons that show up only behind others, such as those of the lose screen or
    // the later demo pages.
    for (const std::vector<std::string>& path : std::vector<std::vector<std::string>>{
             {}, {"btnMore"}, {"btnMore", "ShowLoseUI"}, {"btnDemo"}, {"btnDemo", "btnNext", "btnNext"}})
        PressEveryButton("TestCommon", path);
    // Names a few buttons from different corners, so the test cannot pass by finding hardly any
    // buttons at all.
    EXPECT_THAT(pressed, IsSupersetOf({"RecycleAll", "GoSceneTestAd", "bntRevive", "ShowOfferPopup"}));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(DebugToolsTest, EveryButtonOfTestAdsWorks) {
    // A known level to start from: the win raises it to 6 and the loss leaves it there, which is
    // checked at the end.
    UserData::SetLevel(5);
    Launch("TestCore");
    RunFor(3);
    // The manager comes last, since it can remove the ads.
    for (const char* tab : {"tabAdMob", "tabIS", "tabMAX", "tabMore", "tabManager"})
        PressEveryButton("TestAds", {tab});
    EXPECT_THAT(pressed, IsSupersetOf({"SetRemoveAds", "ShowRewardVideoMax", "AdsTestSuiteButton"}));
    // Both networks are checked for their own kinds of ads, which shows that each tab reaches the
    // network it stands for.
    EXPECT_THAT(JournalNames("admob", "Show"), IsSupersetOf({"AOA", "RewardInter", "MRec"}));
    EXPECT_THAT(JournalNames("ironSource", "Show"), IsSupersetOf({"Banner", "Inter", "Reward"}));
    EXPECT_EQ(UserData::CurrentLevel(), 6) << "one win and one loss";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(DebugToolsTest, TheAdPanelReportsTheFirstLevelAsTheTutorialAndRaisesTheLevelOnlyOnAWin) {
    Launch("TestCore");
    RunFor(3);
    Scenes::Load("TestAds");
    RunFor(1);
    TapAndWait("tabMore");
    // Clears the journal before the tap, so the lines returned belong to this one button.
    const auto reported = [&](const char* button) {
        ClearJournal();
        TapAndWait(button, 0.3);
        return JournalLines("bytebrew");
    };
    const std::vector<std::string> started = reported("StartLevel");
    // Gives the position of the first line with this beginning, or the end if there is none.
    // Comparing two positions compares the order of the reports.
    const auto first = [&](std::string_view line) {
        return std::ranges::find_if(started, [&](const std::string& each) { return each.starts_with(line); });
    };
    EXPECT_LT(first("LogEvent tutorial_start"), first("LogEvent level_start {\"level\":\"1\""));
    // A missing level_start would stand at the end and satisfy the comparison above, so its
    // presence is checked separately.
    EXPECT_NE(first("LogEvent level_start"), started.end());
    EXPECT_TRUE(ShowsText("Start Level 1"));

    EXPECT_THAT(reported("LevelWin"),
                Contains("TrackProgression Completed {\"environment\":\"Level\",\"stage\":\"1\"}"));
    EXPECT_TRUE(ShowsText("Win Level 1")) << "the level as it was before the win";
    EXPECT_EQ(UserData::CurrentLevel(), 2);

    // The level is 2 by now, and tutorial events belong to level 1 alone.
    for (const char* button : {"LevelLose", "StartLevel"})
        EXPECT_THAT(reported(button), Not(Contains(HasSubstr("tutorial_")))) << button;
    EXPECT_EQ(UserData::CurrentLevel(), 2) << "a loss keeps the level";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(DebugToolsTest, TheFullLogAloneKeepsOnlyTheAdDebuggerButton) {
    Launch("TestAds");
    RunFor(1);
    ZorConfig::SetLogEnable(true);
    // The scene is loaded again so that its panel is built with the log already on.
    Scenes::Load("TestAds");
    RunFor(1);
    TapAndWait("tabMore");
    EXPECT_TRUE(HasButton("AdsDebuggerButton"));
    EXPECT_FALSE(HasButton("AdsTestSuiteButton"));
}

TEST_F(DebugToolsTest, ANormalLaunchHoldsNoDebugObject) {
    Launch();
    // A name is tapped, an empty text only waits. The rounds look at home after four seconds, at
    // the level two seconds after the tap, and at the level again four seconds later.
    for (const char* next : {"", "bntPlay", ""}) {
        if (*next) Tap(next);
        RunFor(*next ? 2 : 4);
        for (const Node* root : Scenes::Roots())
            for (const char* name : {"Cheats", "FPSCounter", "IngameLogcat"})
                EXPECT_FALSE(root->Find(name)) << name << " in " << Scenes::ActiveName();
    }

    // The debug components are added by hand to a normal run. Each has to remove its own node
    // within two frames, after which the references read as false.
    const Ref<Node> gated[] = {
        Node::Create("a").Add<DebugAddCoin>().Owner(), Node::Create("b").Add<HideAllUI>().Owner(),
        Node::Create("c").Add<Cheat::DebugSetLevel>().Owner(), IngameLogcat::Instance()->Owner()};
    RunFrames(2);
    for (const Ref<Node>& node : gated)
        EXPECT_FALSE(node);
}

TEST_F(DebugToolsTest, TheHomePanelAddsCoinsAndStepsTheLevelNoLowerThanOne) {
    StartCheating();
    const std::uint64_t coins = UserData::CurrentCoin();
    Tap("AddCoin");
    Tap("bntIncreaseCoin");
    // The two buttons together add 101000, with no wait needed before the sum is read.
    EXPECT_EQ(UserData::CurrentCoin(), coins + 101000);
    // Lowering level 1 leaves it at 1, and raising it then gives 2. The panel is opened again
    // after each step to reach the next button.
    for (const auto& [button, shown] :
         {std::pair{"bntDecreaseIndexLevel", "Level 1"}, {"bntIncreaseIndexLevel", "Level 2"}}) {
        TapAndWait(button, 1.5);
        EXPECT_TRUE(ShowsText(shown));
        Tap("btnCheats");
    }
}

TEST_F(DebugToolsTest, TheLevelFieldTakesOnlyAPositiveNumber) {
    CheatInALevel();
    // None of these is a whole number that fits an int; the last is one above the largest. They
    // are ignored without a message, while 0 is a number and gets the hint.
    for (const char* text : {"", "abc", "12x", "1.5", "2147483648"}) {
        SetLevel(text);
        EXPECT_FALSE(Transition::Instance()->IsShowing() || ShowsText("Enter level > 0")) << text;
    }
    SetLevel("0");
    EXPECT_TRUE(ShowsText("Enter level > 0"));
    EXPECT_EQ(UserData::CurrentLevel(), 1);

    // The largest int must still lead to a playable level with cars, so whatever builds a level
    // has to cope with it.
    for (const int level : {12, std::numeric_limits<int>::max()}) {
        ClearJournal();
        SetLevel(std::to_string(level));
        EXPECT_THAT(JournalLines("firebase", "LogEvent"),
                    Contains(AllOf(StartsWith("LogEvent level_end"), HasSubstr(R"("win":"false")"))))
            << "the level left is reported lost";
        RunFor(4);
        EXPECT_EQ(State()["level"], level);
        EXPECT_FALSE(State()["cars"].empty());
        TapAndWait("btnCheats");
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(DebugToolsTest, AWinAndALossCanBeForced) {
    for (const auto& [cheat, follows] : {std::pair{"ForceLose", "btnUseCoin"}, {"ForceWin", "btnNext"}}) {
        // Each cheat gets its own run, and the level is set before the launch that CheatInALevel
        // does.
        Restart();
        UserData::SetLevel(3);
        CheatInALevel();
        Tap(cheat);
        EXPECT_TRUE(RunUntil([&] { return HasButton(follows); }, 10)) << cheat;
    }
}

TEST_F(DebugToolsTest, ThreeQuickClicksOrOneLongHoldFlipTheUi) {
    StartCheating();
    // The clicks fall at about 0, 0.5 and 1.6 seconds. The long gap breaks the series, so the UI
    // stays.
    for (const double pause : {0.5, 1.1, 0.5})
        TapAndWait("btnClickToHide", pause);
    EXPECT_TRUE(HasButton("bntPlay"));
    // These two clicks follow the last one above at half-second distances, which makes three in
    // quick succession, and the UI goes.
    TapAndWait("btnClickToHide");
    TapAndWait("btnClickToHide", 1.1);
    EXPECT_FALSE(HasButton("bntPlay"));

    // Three fingers go down and are never lifted. The UI was hidden, so the button seen after the
    // first second is the flip, and the three seconds after it show that a continued hold does not
    // flip again.
    for (int finger = 0; finger < 3; ++finger)
        Input::QueuePointer(Input::Phase::Began, {10, 300}, finger);
    for (int second = 0; second < 4; ++second) {
        RunFor(1);
        EXPECT_TRUE(HasButton("bntPlay"));
    }
}

TEST_F(DebugToolsTest, EachTutorialMaskLeavesOneThingToTapWhichCompletesIt) {
    Launch("TestCommon");
    RunFor(1);
    TapAndWait("btnMore");
    const std::vector<std::string> all = ButtonNames();
    // Each entry has the mask's button, the one button left to tap, and whether that tap completes
    // a tutorial step. The plain panel only goes away.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"MaskPanel", "ShowNotice", false}, {"Mask2D", "ShowNotice", true}, {"Mask3D", "unMaskButton", true}};
    for (const auto& [mask, target, isStep] : cases) {
        TapAndWait(mask);
        EXPECT_THAT(ButtonNames(), ElementsAre(target));
        TapAndWait(target, 0.4);
        EXPECT_EQ(ShowsText("Step completed"), isStep) << mask;
        EXPECT_FALSE(ShowsText("This is a test notice")) << "the button itself is never clicked";
        EXPECT_EQ(ButtonNames(), all);
        RunFor(3);
    }
}

TEST_F(DebugToolsTest, TheLogConsoleTakesTheNotchOffOnce) {
    constexpr int kHeight = 2400;
    constexpr float kTopInset = 90;
    Screen::SetWindowSize(1080, kHeight);
    // The inset is given as 30 and comes out as 90 pixels on this window, so the body's top edge
    // is expected at 2400 - 90 = 2310.
    Screen::SetInsets({.top = kTopInset / 3});
    Launch("TestCore");
    RunFor(3);
    TapAndWait("triggerShowButton");

    const Ui::RectTransform& body = *IngameLogcat::Instance()->body;
    EXPECT_NEAR(body.WorldBox().max.y, kHeight - kTopInset, 0.5);
    const Ref<Node> close = body.Owner().Find("btnCloseLog");
    ASSERT_TRUE(close);
    // If the inset were applied to the button as well as to the body, the gap between them would
    // grow by it and could not be below 90.
    EXPECT_LT(body.WorldBox().max.y - Ui::RectTransform::Of(*close).WorldBox().max.y, kTopInset)
        << "the close button keeps the gap to the body's top that it has without a notch";
    // The screen settings are put back, so that the tests after this one start from the default
    // size.
    Screen::SetInsets({});
    Screen::SetWindowSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

using ThreadedLogConsoleTest = DebugToolsTest;

TEST_F(ThreadedLogConsoleTest, KeepsTheNewestLinesOfEveryThreadAndDrawsOnlyThoseInView) {
    Launch("TestCore");
    RunFor(8);
    TapAndWait("triggerShowButton");
    IngameLogcat& console = *IngameLogcat::Instance();
    // Writes straight to the console from another thread while the frames below are running, then
    // logs one warning the usual way.
    std::thread flood([&] {
        for (int line = 0; line < 10000; ++line)
            console.Log(Log::Level::Info, "flood");
        Log::Warning("from a worker");
    });
    RunFrames(5);
    // Joining before the error is logged fixes the order: the warning comes from the worker first,
    // so it has to be the last line but one.
    flood.join();
    Log::Error("from the main thread");
    RunFrames();

    EXPECT_THAT(console.logContainer->Children(), SizeIs(IngameLogcat::kMaxLines));
    // The rows are all children of the container, but only those in view have a LogItem. Between 6
    // and 24 of them are expected, however many lines are kept.
    const std::vector<LogItem*> inView = console.logContainer->GetAllInChildren<LogItem>();
    ASSERT_THAT(inView, SizeIs(AllOf(Gt(5u), Lt(25u))));
    const LogItem& warning = *inView.end()[-2];
    const LogItem& error = *inView.back();
    EXPECT_THAT(warning.messageText->Text(),
                MatchesRegex(R"(\[[0-9]{2}:[0-9]{2}:[0-9]{2}\]: from a worker)"));
    EXPECT_EQ(warning.icon->overrideSprite, warning.warningIcon);
    EXPECT_THAT(error.messageText->Text(), EndsWith("from the main thread"));
    EXPECT_EQ(error.messageText->color, Rgb(0xff0000));

    // Takes a single line away, while the next button empties the list.
    Tap("btnRemove");
    EXPECT_THAT(console.logContainer->Children(), SizeIs(IngameLogcat::kMaxLines - 1));
    Tap("btnClearLog");
    EXPECT_THAT(console.logContainer->Children(), IsEmpty());
}

TEST_F(ThreadedLogConsoleTest, CutsAVeryLongLineBetweenTwoCharacters) {
    Launch("TestCore");
    RunFor(1);
    std::string euros;
    for (int count = 0; count < 1000; ++count)
        euros += "\u20ac";
    Log::Info(euros);
    RunFrames();
    const std::string shown =
        IngameLogcat::Instance()->logContainer->Children().back()->Get<LogItem>()->messageText->Text();
    EXPECT_THAT(shown, EndsWith("\u20ac\u20ac"));
    EXPECT_LT(shown.size(), euros.size());
}

} // namespace
} // namespace Zor
