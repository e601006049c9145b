/*
 * Solves a level with SolveFairly, then feeds the same taps to the running scene and to a
 * Position. Both must agree on the free cars before a tap, and on parked cars and waiting
 * passengers after it. SettleLevel has to come before each comparison, because the scene needs
 * frames to carry out what the model does at once.
 */
#include "game/data/GameData.h"
#include "levels/Check.h"
#include "levels/Players.h"
#include "player/UserData.h"
#include "support/LevelChecks.h"
#include "support/Levels.h"

namespace {

using namespace Testing;
using namespace Tovrin::Parkora;
using namespace Levels;

/// Plays a shipped level in the real game scene, and compares it with the solver's model after each tap.
class ReplayTest : public GameFixture, public testing::WithParamInterface<int> {};

TEST_P(ReplayTest, TheSolversTapsWin) {
    const int level = GetParam();
    UserData::SetLevel(level);
    Launch("Game");
    // Connected once the scene is launched; after a first failure the checks stop, so one fault is
    // not reported again at each frame.
    Runtime::FrameEnded().Connect([checks = std::make_shared<LevelChecks>()] {
        if (!HasFailure()) {
            EXPECT_TRUE(checks->AfterFrame());
        }
    });

    GameData& data = *GameData::Instance();
    const Puzzle puzzle = level <= data.LevelData.MaxLevel()
                              ? PuzzleOf(data.LevelData, data.tutorialData, level)
                              : Lot(data.LevelData.GetLevel(level), level).puzzle;
    const auto taps = SolveFairly(puzzle);
    ASSERT_TRUE(taps);

    Position model(puzzle);
    SettleLevel(*this);
    for (const int car : *taps) {
        SCOPED_TRACE("at the tap on car " + std::to_string(car));
        // The car named by firstTap is tapped without comparing the free cars.
        if (car != puzzle.firstTap) {
            CarSet free = 0;
            // Joining the ids into one set makes the order in which the scene lists them
            // irrelevant.
            for (const int id : FreeCars())
                free |= Only(id);
            ASSERT_EQ(free, model.FreeCars());
        }
        TapCar(*this, car);
        model.Tap(car);
        SettleLevel(*this);

        const Json state = State();
        ASSERT_EQ(state["committed"], model.ParkedCount());
        ASSERT_EQ(state["passengersLeft"], std::ssize(puzzle.queue) - model.Boarded());
    }
    EXPECT_EQ(State()["outcome"], "Win");
}

std::vector<int> LevelsToReplay() {
    // Sanitizers slow the program down a lot, so such a build replays three levels instead of 104.
    if (kSanitized) return {1, 8, 15};
    // These bring back the records that were laid out for larger cars.
    std::vector<int> levels{101, 102, 103, 200};
    for (int level = 1; level <= 100; ++level)
        levels.push_back(level);
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ReplayTest, testing::ValuesIn(LevelsToReplay()),
                         testing::PrintToStringParamName());

} // namespace
