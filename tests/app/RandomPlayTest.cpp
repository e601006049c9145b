/*
 * Plays the game with seeded random input, checking the level's rules after each frame and that
 * the player does not get stuck. Begin wipes the data folder and restarts with a given seed and
 * services; each test then sets the player's level and launches. The suite runs every test once
 * per share, and the share number selects its runs or its services.
 */
#include "engine/host/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/level/GameCtrl.h"
#include "player/UserData.h"
#include "support/Fingers.h"
#include "support/LevelChecks.h"
#include "support/RandomPlayer.h"
#include "support/StandIns.h"

namespace {

using namespace Testing;
using namespace Tovrin::Parkora;

/// The runs are dealt out to a few cases, which the test runner can run side by side.
constexpr int kShares = 4;

struct RandomPlay : GameFixture, testing::WithParamInterface<int> {
    /// Starts afresh, with the level under its checks in every frame.
    void Begin(unsigned seed, std::string_view services) {
        // The app quits before its data folder is deleted, and the seed is set before the restart.
        Quit();
        std::filesystem::remove_all(options.dataFolder);
        options.seed = seed;
        Restart();
        WriteServices(services);
        // The shared pointer keeps one LevelChecks alive between frames, even if the handler is
        // copied. Checking stops at the first failure, which could otherwise be repeated in each
        // frame.
        Runtime::FrameEnded().Connect([checks = std::make_shared<LevelChecks>()] {
            if (LevelHasStarted() && !HasFailure()) {
                EXPECT_TRUE(checks->AfterFrame()) << DescribeState();
            }
        });
    }

    static bool LevelHasStarted() {
        // Initialized comes first, so that Instance is not called before there is a GameCtrl.
        return GameCtrl::Initialized() && GameCtrl::Instance()->State() != GameState::None;
    }
    static bool IsWon() { return GameCtrl::Instance()->EndGameState() == EndGameState::Win; }
};

TEST_P(RandomPlay, ALevelKeepsItsRulesUnderAnyInputAndCanStillBeWon) {
    // Share 1 takes runs 1, 5, 9 and so on.
    for (int run = GetParam(); run < RandomRuns(32) && !HasFailure(); run += kShares) {
        // Gives levels 1 to 110: run 20 makes 140 % 110 = 30, so level 31.
        const int level = 1 + run * 7 % 110;
        SCOPED_TRACE(testing::Message() << "seed " << run << ", level " << level);
        Begin(run, R"({"ads": {"rewardSeconds": 0.5}})");
        UserData::SetLevel(level);
        UserData::SetCoin(1'000'000);
        Launch("2");
        RunFrames();

        RandomPlayer player(*this, run);
        player.shunned = {"ReloadLevelButton", "restartButton", "btnQuit", "btnClose"};
        // Random play lasts 10, 25, 40, 55 or 70 seconds; run 7 gets 10 + 2 * 15 = 40.
        for (const double end = 10 + run % 5 * 15; Time::Real() < end && !IsWon();)
            player.Act();
        EXPECT_TRUE(player.PlayOnToAWin()) << State() << Do("ui");
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

TEST_P(RandomPlay, FromLaunchOnThereIsAlwaysAWayOn) {
    constexpr const char* kServices[kShares]{"{}", R"({"consent": "required"})",
                                             R"({"ads": {"admob": "show-fails", "ironSource": "no-fill"}})",
                                             R"({"firebase": {"available": false}, "consent": "error"})"};
    constexpr double kLongestWait = 15;

    Begin(GetParam(), kServices[GetParam()]);
    UserData::SetLevel(1 + 4 * GetParam());
    Launch();
    RandomPlayer player(*this, GetParam());
    std::set<int> scenesSeen;
    double lastWayOn = 0;
    // The four cases together play for as many minutes as there are runs.
    for (int act = 0; Time::Real() < 60.0 * RandomRuns(24) / kShares && !HasFailure(); ++act) {
        player.Act();
        // At act 299 the window becomes 599 by 899, at act 599 it becomes 399 by 1199.
        if (act % 300 == 299) Screen::SetWindowSize(300 + act % 500, 600 + act % 700);
        if (act % 10 != 0) continue;
        scenesSeen.insert(Scenes::ActiveIndex());
        if (!ButtonNames().empty()) lastWayOn = Time::Real();
        // Buttons are looked for at every tenth act, and the time since they were last seen has to
        // stay under the limit. It counts from zero, so the launch is covered as well.
        ASSERT_LT(Time::Real() - lastWayOn, kLongestWait) << State() << Do("ui");
    }
    EXPECT_THAT(scenesSeen, testing::IsSupersetOf({1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Shares, RandomPlay, testing::Range(0, kShares));

} // namespace
