/*
 * Plays small puzzle levels from load to win or loss and compares the state that the game reports
 * with what the rules allow. A test builds a level record, loads it, taps cars and lets game time
 * pass; where taps must count, it first waits for the level to settle. Car ids count from 0 and
 * colour groups from 1, so car 4 of a row has group 5. The later tests turn to the level data
 * itself, with faulty records, key counts and numbers out of range.
 */
#include "ads/AdsManager.h"
#include "core/Excutor.h"
#include "game/PuzzleFixture.h"
#include "game/data/GameData.h"
#include "game/effects/Emoji.h"
#include "game/keys/KeyCtrl.h"
#include "game/parking/SlotParkingManager.h"
#include "game/passengers/ClientManager.h"

namespace {

using namespace Testing;
using namespace Tovrin::Parkora;
using testing::ElementsAre;
using testing::HasSubstr;

struct LevelFlow : PuzzleFixture {
    /// Four cars stand in the slots, and the head waits for a fifth.
    void Lose(int seats = 4) {
        // The head of the queue is group 5, whose car is tapped last. Cars 0 to 3 take the four
        // slots first, so car 4 finds none free, nobody can board and the level is stuck.
        Play(LevelOf(RowOfCars(5, seats),
                     Queue({{5, seats}, {1, seats}, {2, seats}, {3, seats}, {4, seats}})));
        TapCars({0, 1, 2, 3, 4});
        EXPECT_EQ(Where(4), "lot");
        Settle();
        EXPECT_EQ(Outcome(), "None");
        RunFor(1.05);
        ASSERT_EQ(Outcome(), "Lose");
    }
};

TEST_F(LevelFlow, IsWonAsTheLastCarSetsOffAndTakesNoTapInItsFirstTwoSeconds) {
    Load(LevelOf(RowOfCars(2)));
    // Load is used instead of Play, because Play would wait until taps count. The tap at about 1.9
    // seconds is refused, and those made 0.1 later are accepted.
    RunFor(1.9);
    TapCars({0});
    EXPECT_EQ(Where(0), "lot");
    RunFor(0.1);
    TapCars({1, 0});

    ASSERT_TRUE(RunUntil([&] { return Outcome() == "Win"; }));
    EXPECT_NEAR(Car(1).Owner().Position().z, 13.6, 1e-3);
    EXPECT_EQ(State()["passengersLeft"], 0);
    EXPECT_TRUE(ShowsText("0"));
    RunFor(1.35);
    EXPECT_FALSE(Car(1).Owner().IsActive());
}

TEST_F(LevelFlow, AReviveFillsAtMostThirtySeatsAndPlayGoesOnToAWin) {
    // Four parked cars of 4 seats have 16 free, which is under the limit of thirty, so just the 4
    // passengers of group 5 remain. Cars of 10 seats have 40 free, so three are filled and car 0
    // is not; what remains is group 5's ten plus the seats still free in car 0.
    for (const int seats : {4, 10}) {
        Lose(seats);
        const Ref<ClientManager> queue = ClientManager::Instance();
        const int made = queue->CurrenCountClient();
        Dispatch<GameEvents::OnGameRevive>();
        EXPECT_EQ(State()["state"], "Playing");
        RunFrames();
        if (seats == 10) {
            // The thirty seats of cars 1 to 3 get new passengers, who appear one by one and board.
            EXPECT_EQ(queue->CurrenCountClient(), made);
            RunFor(0.1);
            EXPECT_EQ(queue->CurrenCountClient(), made + 1);
            EXPECT_TRUE(queue->ClientCtrlMoveCar().back()->Owner().IsActive());
        }
        TapCars({4});
        EXPECT_EQ(Where(4), "lot") << "the level is busy";
        Settle();
        EXPECT_EQ(State()["passengersLeft"], seats == 4 ? 4 : 10 + Car(0).FreeSeats());
        TapCars({4});
        Settle();
        EXPECT_EQ(Outcome(), "Win");
    }
}

TEST_F(LevelFlow, PausesDoNotStackAndNeverReopenAnEndedLevel) {
    Play(LevelOf(RowOfCars(1)));
    Dispatch<GameEvents::OnGamePause>();
    Dispatch<GameEvents::OnGamePause>();
    TapCars({0});
    EXPECT_EQ(Where(0), "lot");
    // One resume must undo both pauses, so the tap before it is refused and the tap after it
    // counts.
    Dispatch<GameEvents::OnGameResume>();
    TapCars({0});

    Dispatch<GameEvents::OnGamePause>();
    Settle();
    // No frame runs between Settle and the check, so the level has ended in spite of the pause.
    // The resumes that follow must leave EndGame alone instead of going back to Playing.
    Dispatch<GameEvents::OnGameResume>();
    Dispatch<GameEvents::OnGamePause>();
    Dispatch<GameEvents::OnGameResume>();
    EXPECT_EQ(State()["state"], "EndGame");
}

TEST_F(LevelFlow, TheBubblesStartTwoSecondsAfterARequestThatComesMoreThanASecondAfterTheLast) {
    Load(LevelOf(RowOfCars(1)));
    ASSERT_LT(Time::Now(), 1);
    const Ref<EmojiManager> emoji = EmojiManager::Instance();
    EXPECT_FALSE(emoji->HasCall("StartEmotionLoop")) << "the run is not a second old";

    ASSERT_TRUE(RunUntil([] { return Time::Now() > 1.05; }));
    // The run is now past its first second, so this request schedules the start. After 2.05 more
    // seconds the delay is over, the call is no longer pending and a further request schedules
    // nothing.
    Dispatch<GameEvents::OnGameResume>();
    EXPECT_TRUE(emoji->HasCall("StartEmotionLoop"));
    RunFor(2.05);
    EXPECT_FALSE(emoji->HasCall("StartEmotionLoop"));
    Dispatch<GameEvents::OnGameResume>();
    EXPECT_FALSE(emoji->HasCall("StartEmotionLoop")) << "the loop runs already";
}

TEST_F(LevelFlow, BoardingDuringTheWalkInLeavesEveryoneVisibleAtTheirOwnPlace) {
    // The first car is so near that it boards while the queue is still walking in.
    std::vector<TestCar> cars = RowOfCars(4, 10);
    cars[0] = {1, 4, -3.5f, 7};
    Play(LevelOf(cars));
    TapCars({0});
    ASSERT_TRUE(RunUntil([&] { return Car(0).CurrentCountService() > 0; }));
    ASSERT_LT(Time::Now(), 2.5);
    RunFor(3);

    const auto& queue = ClientManager::Instance()->ClientCtrls();
    ASSERT_EQ(queue.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        // The first twelve stand in a row along x, 0.66 apart, from -3.4 to 3.86 for number 11.
        // The line then turns a corner: number 12 stands at x 4.5, z 17.4, and number 19 at z
        // 21.74.
        const Vector3 place =
            i < 12 ? Vector3(-3.4f + 0.66f * i, 0, 17.4f) : Vector3(4.5f, 0, 17.4f + 0.62f * (i - 12));
        EXPECT_TRUE(queue[i]->Owner().IsActive()) << i;
        EXPECT_LT(glm::distance(queue[i]->Owner().Position(), place), 1e-3f) << i;
    }
}

TEST_F(LevelFlow, TheTutorialAllowsOneCarAndThenStepsThroughItsTexts) {
    Load(LevelOf(RowOfCars(3)), 7, R"([{"level": 7, "carTouch": 0, "decs": ["old"]},
                                       {"level": 7, "carTouch": 1, "decs": ["first", "second"]}])");
    std::vector<std::string> texts;
    EventDispatcher::Instance()->AddListener<GameEvents::OnGameTutorial>(
        [&](const GameEvents::OnGameTutorial& step) {
            texts.push_back(step.isActive ? step.desc : "hidden");
        });
    Settle();
    EXPECT_TRUE(Scenes::Find("Hand"));
    TapCars({0, 1, 2});
    EXPECT_EQ(Where(0), "lot");
    EXPECT_THAT(texts, ElementsAre("first", "second", "hidden"));
    EXPECT_FALSE(Scenes::Find("Hand"));
}

TEST_F(LevelFlow, AVideoUnlocksOneMoreSlot) {
    // The head wants group 6, whose car is tapped last, so no parked car can leave and the cars in
    // slots show how many slots are usable.
    Load(LevelOf(RowOfCars(6), Queue({{6, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}})));
    Excutor::Instance()->Preload();
    ASSERT_TRUE(RunUntil([] { return AdsManager::Instance()->HasRewardVideo(); }));
    Tap("lockButton");
    RunFor(6);
    Tap("adClose");
    RunFor(1);
    EXPECT_EQ(State()["usableSlots"], 5);

    TapCars({0, 1, 2, 3, 4, 5});
    Settle();
    EXPECT_EQ(std::tuple(Where(4), Where(5)), std::tuple("slot", "lot"));

    SlotParkingManager::Instance()->UnLockNewSlot();
    SlotParkingManager::Instance()->UnLockNewSlot();
    EXPECT_EQ(State()["usableSlots"], 6);
    EXPECT_TRUE(ShowsText("No one slot available!"));
}

TEST_F(LevelFlow, TheKeyRidesOnItsCarAndFliesOffAsThatDeparts) {
    Json record = LevelOf(RowOfCars(1));
    Play(record);
    EXPECT_FALSE(Scenes::Find<KeyCtrl>());

    // With 36 keys in hand, the next one is due 19 levels after the last.
    UserData::IncreaseCurrentKey(36);
    // The key is placed while a level is built, so the keys just gained count after the scene is
    // loaded again.
    Scenes::Load(0);
    Settle();
    const Node& key = Scenes::Find<KeyCtrl>()->Owner();
    EXPECT_TRUE(key.IsWithin(Car(0).Owner()));
    TapCars({0});
    Settle();
    RunFor(1.5);
    EXPECT_EQ(LevelCtrl::Instance()->CountCollectKey(), 1u);
    EXPECT_TRUE(key.IsActive() && key.Position().x > 5);
}

TEST_F(LevelFlow, TheSameSeedAndTapsGiveTheSameLevelFrameForFrame) {
    const auto record = [&] {
        std::vector<Json> frames;
        Play(LevelOf({{1, 4, 0, -3}, {2, 6, 0, 1, "East"}, {3, 10, 4, -2, "Northwest"}}));
        frames.emplace_back(LevelCtrl::Instance()->ColorTypeRandomInLevel());
        for (int frame = 0; frame < 300; ++frame) {
            // A tap falls on each 25th frame and goes round the three cars: frame 0 taps car 0, 25
            // car 1, 50 car 2 and 75 car 0 again.
            frame % 25 == 0 ? TapCars({frame / 25 % 3}) : RunFrames();
            frames.push_back(State());
        }
        return frames;
    };
    const std::vector<Json> first = record();
    EXPECT_EQ(record(), first);
    options.seed = 2;
    EXPECT_NE(record().front(), first.front());
}

using LevelRecords = GameFixture;

TEST_F(LevelRecords, AFaultyLevelIsNamedAndLeftEmpty) {
    const Json sound = LevelOf({{1, 4, 0, 0, "South", 1, 1}, {2, 4, 0, 0, "South", 1, 2}});
    // Each row breaks one value of a sound record, so exactly one error is expected. Turning the
    // first passenger from group 1 to group 2, for example, leaves 3 passengers for the 4 seats of
    // group 1.
    for (const auto& [where, value, fault] : std::vector<std::tuple<const char*, Json, const char*>>{
             {"/carModels", Json::array(), "no cars"},
             {"/groupColorInLevel", 10, "only nine"},
             {"/carModels/1/groupCar", 3, "car 1 has the colour group 3"},
             {"/clientModels/0", 0, "a passenger has the colour group 0"},
             {"/clientModels/0", 2, "group 1 has 3 passengers for 4 seats"},
             {"/carModels/1/sortInTunnel", 3, "tunnel 1 has a broken line"},
             {"/carModels/1/linkTunnelID", 2, "tunnel 2, which does not exist"},
             {"/tunnelDatas/0/rotate", Json{0, 0, 0, 0}, "tunnel 1 has a placement"},
         }) {
        Json record = sound;
        record[Json::json_pointer(where)] = value;
        WriteLevels(*this, {record});
        Restart();
        RegisterWidgetResources();
        Scenes::Register("Level", BuildLevel);
        runtime->Start(0);
        RunFor(3);
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("Level 1 "), HasSubstr(fault))));
        EXPECT_TRUE(State()["cars"].empty());
    }

    // JSON has no way to write infinity, so the value is put into the parsed level and the check
    // is called directly.
    auto endless = JsonField::Parse(sound.dump(), "test").As<LevelInfo>();
    endless.carModels[0].position.x = std::numeric_limits<float>::infinity();
    EXPECT_THAT(LevelFault(endless).value_or(""), HasSubstr("not finite"));
}

TEST_F(LevelRecords, AKeyRidesOnAHardLevelAndOnTheLevelThatTheKeysInHandPointTo) {
    std::vector<Json> records(30, LevelOf(RowOfCars(1)));
    records[4]["isHardLevel"] = true;
    WriteLevels(*this, records);
    Restart();
    // The next key level is the last one's, plus half the keys in hand, plus one.
    for (const auto& [lastLevel, keys, level, hasKey] :
         std::vector<std::tuple<int, int, int, bool>>{{1, 0, 5, true},
                                                      {1, 0, 6, false},
                                                      {1, 0, 2, true},
                                                      {40, 6, 43, false},
                                                      {40, 6, 44, true},
                                                      {40, 7, 45, false},
                                                      {1, 16, 10, true},
                                                      {1, 17, 11, false}}) {
        // The gain is a difference, so each row ends up with its exact count. Halves are rounded
        // down: 40 + 7 / 2 + 1 is 44, so level 45 has no key. Level 5 has one because it is hard.
        UserData::IncreaseCurrentKey(keys - UserData::CurrentKey(), false);
        UserData::SetLastLevelHasKey(lastLevel);
        UserData::SetLevel(level);
        EXPECT_EQ(LevelCtrl::IsLevelHasKey(), hasKey) << level;
    }
}

TEST_F(LevelRecords, LookupsPastTheEndWrapOrClamp) {
    LevelData levels;
    levels.data.resize(100);
    // Levels 1 to 100 have records of their own. The expected values beyond them fit level % 100 +
    // 8, held to 100: 150 gives 58, 195 gives 103 and so 100, and 200 gives 8.
    for (const auto& [level, record] :
         {std::pair{0, 1}, {100, 100}, {101, 9}, {150, 58}, {195, 100}, {200, 8}, {INT_MAX, 55}})
        EXPECT_EQ(&levels.GetLevel(level) - levels.data.data() + 1, record) << level;

    const LevelDataView rewards{{{10}, {20}}};
    for (const auto& [level, coins] : {std::pair{0, 0}, {1, 10}, {25, 20}})
        EXPECT_EQ(rewards.GetLevelViewInfo(level).coinReward, coins);

    const CarSkinData skins;
    EXPECT_EQ(skins.GetTexture(9), skins.textColor[8]);
    EXPECT_EQ(&skins.GetDataMesh(-1), &skins.data[0]);
    EXPECT_THAT(TakeErrors(), ElementsAre("Index out of range", "Item out of range"));
}

} // namespace
