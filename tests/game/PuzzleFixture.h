#pragma once

#include "engine/scene/Scenes.h"
#include "game/LevelScene.h"
#include "game/cars/CarCtrl.h"
#include "game/cars/CarManager.h"
#include "game/level/GameCtrl.h"
#include "game/level/LevelCtrl.h"
#include "player/UserData.h"
#include "support/LevelChecks.h"
#include "support/Levels.h"
#include "widgets/Controls.h"

namespace Testing {

/// One level, with no HUD around it, under `LevelChecks` in every frame.
class PuzzleFixture : public GameFixture {
public:
    /// Starts `record` as level `number`, which decides the scales, in a fresh run.
    void Load(const Json& record, int number = 20, std::string_view tutorials = "[]") {
        Quit();
        std::filesystem::remove(options.dataFolder / "prefs.json");
        WriteLevels(*this, {record});
        WriteAsset("GameData/TutorialData.json", R"({"data": )" + std::string(tutorials) + "}");
        Restart();
        Zor::RegisterWidgetResources();
        Tovrin::Parkora::RegisterGameResources();
        Zor::UserData::SetLevel(number);
        Engine::Scenes::Register("Level", Tovrin::Parkora::BuildLevel);
        runtime->Start(0);
        Engine::Runtime::FrameEnded().Connect([checks = std::make_shared<LevelChecks>()] {
            if (!HasFailure()) {
                EXPECT_TRUE(checks->AfterFrame());
            }
        });
        RunFrames();
    }

    /// The same, and then waits until taps are accepted.
    void Play(const Json& record, int number = 20) {
        Load(record, number);
        Settle();
    }

    void Settle() { SettleLevel(*this); }
    void TapCars(std::initializer_list<int> ids) {
        for (const int id : ids)
            TapCar(*this, id);
    }

    static Tovrin::Parkora::CarCtrl& Car(int id) {
        return *Tovrin::Parkora::CarManager::Instance()->AllCars().at(id);
    }
    std::string Where(int id) { return State()["cars"].at(id)["where"]; }
    std::string Outcome() { return State()["outcome"]; }
};

/// Cars of the groups 1, 2, 3 ... side by side, all free to drive up to the slots.
inline std::vector<TestCar> RowOfCars(int count, int seats = 4) {
    std::vector<TestCar> cars;
    for (int i = 0; i < count; ++i)
        cars.push_back({i + 1, seats, -5 + 1.5f * float(i), 4});
    return cars;
}

/// Passengers in runs: {{2, 4}, {1, 4}} is four of group 2, then four of group 1.
inline std::vector<int> Queue(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> queue;
    for (const auto& [group, count] : runs)
        queue.insert(queue.end(), count, group);
    return queue;
}

} // namespace Testing
