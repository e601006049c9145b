/*
 * Drives the launched home scene with taps, the back key and raw pointer events, and judges it by
 * visible texts, reachable buttons, node states and the journal of service calls. Two tests call
 * Restart for each variant, so that progress and scene changes do not carry over, while the popup
 * test relies on finding home unchanged after each round.
 */
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "player/UserData.h"
#include "screens/home/HomeUI.h"
#include "support/Fingers.h"
#include "support/GameFixture.h"
#include "support/StandIns.h"

namespace Tovrin::Parkora {
namespace {

using namespace Testing;
using namespace testing;

using HomeTest = GameFixture;

TEST_F(HomeTest, ShowsTheLevelInItsLookAndTheKeysUpToTheirGoal) {
    const struct {
        int level;
        int keys;
        bool hard;
        const char* progress;
        float fill;
    } cases[] = {{1, 37, false, "37/150", 37.f / 150}, {10, 200, true, "150/150", 1}};
    for (const auto& expected : cases) {
        Restart();
        UserData::SetLevel(expected.level);
        // The call adds to the total, so it gets the difference that lands on the expected count.
        UserData::IncreaseCurrentKey(expected.keys - UserData::CurrentKey());
        Launch("Home");
        RunFor(1);
        const HomeUI& home = *Scenes::Find<HomeUI>();
        EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"Level " + std::to_string(expected.level),
                                                      std::string(expected.progress)}));
        EXPECT_EQ(home.iconHardLevel->IsActive(), expected.hard);
        EXPECT_NE(home.iconNormalLevel->IsActive(), expected.hard);
        EXPECT_FLOAT_EQ(home.fillProgress->fillAmount, expected.fill);
    }
}

TEST_F(HomeTest, PopupsCloseBackToHomeWhichTheBackKeyLeavesOpen) {
    Launch("Home");
    RunFor(1);
    for (const auto& [button, shown] : {std::pair{"bntSetting", "v1.0.0_c1"}, {"bntMap", "New map"}}) {
        for (const bool byKey : {false, true}) {
            Tap(button);
            RunFor(0.5);
            EXPECT_TRUE(ShowsText(shown));
            EXPECT_FALSE(HasButton("bntMap"));
            byKey ? PressBack(*this) : Tap("bntClose");
            RunFor(0.5);
            // The popup is already closed, so this press reaches home itself and must change
            // nothing there.
            PressBack(*this);
            RunFor(0.5);
            EXPECT_THAT(ButtonNames(), UnorderedElementsAre("bntSetting", "bntMap", "bntPlay"));
        }
    }
}

TEST_F(HomeTest, TwoFingersOnPlayLoadOnce) {
    for (const bool fromTeaser : {false, true}) {
        Restart();
        Launch("Home");
        RunFor(1);
        // The popup covers home, so the bntPlay found below is then the popup's own, journalled as
        // play_unlock_map.
        if (fromTeaser) Tap("bntMap");
        RunFor(0.5);
        int loads = 0;
        // Connected once Home is up, so that only loads caused by the taps are counted.
        Scenes::Loaded().Connect([&](int) { ++loads; });
        ClearJournal();

        const std::vector<Ui::ReachableButton> buttons = Ui::ReachableButtons();
        const Vector2 play = std::ranges::find(buttons, "bntPlay", &Ui::ReachableButton::name)->point;
        // Both fingers go down in one frame and come up in the next. A third tap then lands on the
        // same remembered point, whatever is there by that time.
        for (const Input::Phase phase : {Input::Phase::Began, Input::Phase::Ended}) {
            Input::QueuePointer(phase, play, 0);
            Input::QueuePointer(phase, play, 1);
            RunFrames();
        }
        Testing::Tap(*this, play);
        RunFor(2);
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(Scenes::ActiveName(), "Game");
        EXPECT_THAT(JournalLines("firebase"),
                    Contains(HasSubstr(fromTeaser ? "\"play_unlock_map\"" : "\"play\"")));
        EXPECT_THAT(JournalNames({}, "Show"), ElementsAre("Banner"));
        Quit();
    }
}

} // namespace
} // namespace Tovrin::Parkora
