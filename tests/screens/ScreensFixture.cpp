/*
 * Writes the small levels and game data that the screen tests play on, and supplies the steps that
 * they are made of. Most steps first wait for a condition and then let an entrance animation end,
 * so callers can chain them without timing of their own. The car steps rely on the order in which
 * the constructor lays out cars and passengers: tapping from the front loses, and tapping from the
 * back wins. A failed ASSERT ends only the helper it stands in, not the test that called it.
 */
#include "ScreensFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "game/level/LevelCtrl.h"
#include "player/UserData.h"
#include "shell/Transition.h"
#include "support/Fingers.h"
#include "support/Levels.h"

namespace Testing {
namespace {

using namespace Tovrin::Parkora;

/// One four-seater for each of `groups`; the passengers of the last car queue first.
Json RowLevel(const std::vector<int>& groups, bool hard = false) {
    std::vector<TestCar> cars;
    std::vector<int> queue;
    for (const int group : groups) {
        // The size is read before the car is added, so six cars stand at x = -5, -3, -1, 1, 3 and
        // 5.
        cars.push_back({.group = group, .x = 2 * float(cars.size()) - 5, .z = 3});
        // Each group goes in front of those before it. Groups {2, 1} give the queue 1 1 1 1 2 2 2
        // 2, so the second car can fill up at once while the first has to wait.
        queue.insert(queue.begin(), 4, group);
    }
    Json level = LevelOf(cars, queue);
    level["isHardLevel"] = hard;
    return level;
}

} // namespace

ScreensFixture::ScreensFixture() {
    // Round brackets make a list of one level. In it car 1 is wanted first, which is also the car
    // the tutorial points at.
    std::vector<Json> levels(1, RowLevel({2, 1}));
    // Cars 0 to 3 share a colour that the queue asks for only after the passengers of cars 4 and
    // 5. Parked first, they take up the spaces and none can leave.
    for (int level = 2; level <= 8; ++level)
        levels.push_back(RowLevel({1, 1, 1, 1, 2, 2}, level == kHardLevel));
    WriteLevels(*this, levels);
    WriteAsset("GameData/GameData.json", R"({"ReviveCoinPrice": 100})");
    WriteAsset("GameData/LevelDataView.json", R"({"levelViewInfos": [{"coinReward": 45}]})");
    WriteAsset("GameData/TutorialData.json",
               R"({"data": [{"level": 1, "carTouch": 1, "decs": ["Tap this car", "Now the other"]}]})");

    Json boosters;
    for (const std::string type : {"Shuffle", "Auto_Assign", "Priority_Slot"})
        boosters.push_back({{"name", type},
                            {"description", "It helps"},
                            {"coinPrice", 300},
                            {"icon", "Icons/star"},
                            {"boosterType", type},
                            {"levelUnlock", 2}});
    // The inner braces form a name and value pair, which makes the outer ones an object with the
    // key "data".
    WriteAsset("GameData/BoosterData.json", Json{{"data", boosters}}.dump());
}

void ScreensFixture::Play(int level) {
    // Has to come before the launch, because the game scene starts on the stored level.
    UserData::SetLevel(level);
    Launch("Game");
    WaitForLevel(level);
}

void ScreensFixture::WaitForLevel(int level) {
    // The controller is looked up anew on each try, as a scene change replaces it. A matching
    // number alone is not enough: the level must have begun and the transition must have gone, or
    // taps would be lost.
    ASSERT_TRUE(RunUntil([&] {
        const Ref<LevelCtrl> running = Scenes::Find<LevelCtrl>();
        return running && running->GetLevel() == level && running->IsPlayLevel() &&
               !Transition::Instance()->IsShowing();
    })) << "level "
        << level;
}

void ScreensFixture::WaitForHome() {
    ASSERT_TRUE(RunUntil([&] {
        // An ad may come up at any try and would cover the play button, so it is closed inside the
        // wait.
        if (HasButton("adClose")) Tap("adClose");
        return HasButton("bntPlay");
    }));
    EXPECT_EQ(State()["scene"], SceneIndex::kHome);
}

void ScreensFixture::TapCars(std::initializer_list<int> ids) {
    for (const int id : ids) {
        TapCar(*this, id);
        RunFor(0.5);
    }
}

void ScreensFixture::Lose() {
    TapCars({0, 1, 2, 3});
    // The video button is the first to appear on the revive screen, so the other buttons may still
    // be missing on return.
    WaitFor("btnUseAd");
}

void ScreensFixture::Win() {
    const Json cars = State()["cars"];
    // Goes from the last car to the first, because the passengers of the last car head the queue.
    // On a fresh six-car level that is 5, 4, then 3 to 0; after Lose and a revive, cars no longer
    // in the lot are skipped and only 5 and 4 remain.
    for (int id = int(cars.size()) - 1; id >= 0; --id) {
        if (cars[id]["where"] != "lot") continue;
        // A tap made while the level does not accept touches, or while a booster is at work, would
        // be lost and the car would never be parked.
        ASSERT_TRUE(RunUntil(
            [] { return LevelCtrl::Instance()->CanTouch() && !LevelCtrl::Instance()->UsesingBooster(); }));
        TapCars({id});
    }
    WaitFor("btnNext");
}

void ScreensFixture::WaitFor(std::string_view button) {
    ASSERT_TRUE(RunUntil([&] { return HasButton(button); }))
        << "no " << button << " among " << testing::PrintToString(ButtonNames());
}

void ScreensFixture::TapWhenReady(std::string_view button) {
    WaitFor(button);
    // A button can be reachable while it is still moving in, and a tap then might miss it or be
    // ignored.
    RunFor(0.4);
    Tap(button);
}

void ScreensFixture::TapTogether(std::string_view first, std::string_view second) {
    WaitFor(first);
    WaitFor(second);
    RunFor(0.4);
    // Positions are taken once, before the first touch, so the release goes to the same points
    // even if the first button's action has begun to change the screen.
    const std::vector<Ui::ReachableButton> buttons = Ui::ReachableButtons();
    for (const Input::Phase phase : {Input::Phase::Began, Input::Phase::Ended}) {
        // Numbering starts again for each phase, so each button gets the same finger for going
        // down and for coming up.
        int finger = 0;
        for (const std::string_view name : {first, second}) {
            const auto button = std::ranges::find(buttons, name, &Ui::ReachableButton::name);
            ASSERT_NE(button, buttons.end()) << name << " went away";
            Input::QueuePointer(phase, button->point, finger++);
        }
        RunFrames();
    }
}

void ScreensFixture::Hammer(std::string_view name) {
    WaitFor(name);
    RunFor(0.4);
    for (const Ui::ReachableButton& button : Ui::ReachableButtons()) {
        if (button.name != name) continue;
        // Both taps are queued before a frame runs, so the button receives the second before its
        // action has had a frame to take effect.
        for (int tap = 0; tap < 2; ++tap) {
            Input::QueuePointer(Input::Phase::Began, button.point);
            Input::QueuePointer(Input::Phase::Ended, button.point);
        }
        RunFrames();
        // The third tap uses the remembered point, whether or not the button is still there.
        return Testing::Tap(*this, button.point);
    }
    FAIL() << name << " went away";
}

void ScreensFixture::WatchVideo(std::string_view button, double seconds) {
    TapWhenReady(button);
    WaitFor("adClose");
    // The ad's close button is there early, so the waiting time alone decides about the reward:
    // the default of 3.5 seconds earns it and 1 second does not.
    RunFor(seconds);
    Tap("adClose");
    RunFor(0.6);
}

std::vector<std::string> ScreensFixture::Story() {
    std::vector<std::string> story;
    // Keeps the journal's order and drops the events that match none of the cases below. Level
    // events are told apart by prefix because the level number is part of their name.
    for (JournalEntry& entry : ReadJournal("firebase", "LogEvent")) {
        if (entry.name == "zor_screenview") story.push_back("screen " + entry.args["placement"]);
        if (entry.name == "ui_appear") story.push_back("popup " + entry.args["name"]);
        if (entry.name == "button_click") story.push_back("click " + entry.args["name"]);
        if (entry.name == "use_booster") story.push_back("use " + entry.args["type"]);
        for (const char* prefix : {"start_level_", "win_level_", "lose_level_"})
            if (entry.name.starts_with(prefix)) story.push_back(entry.name);
    }
    return story;
}

} // namespace Testing
