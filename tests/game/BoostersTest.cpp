#include "game/PuzzleFixture.h"
#include "game/boosters/PlaneCtrl.h"
#include "game/data/GameData.h"
#include "game/keys/KeyCtrl.h"
#include "game/parking/SlotParkingManager.h"

namespace {

using namespace Testing;
using namespace Tovrin::Parkora;
using enum Zor::BoosterType;

/// The HUD's popup, as a booster's button leaves it: holding the booster used last.
struct PopupStandIn : Component, BoosterPopup {
    const BoosterInfor& CurrentBooster() const override { return booster; }
    BoosterInfor booster;
};

struct Booster : PuzzleFixture {
    void Use(BoosterType type) {
        auto* popup = Scenes::Find<PopupStandIn>();
        // Looked up at each use and made only if absent, because tests load the scene again
        // between uses.
        if (!popup) popup = &Scenes::Roots()[0]->AddChild("Popup").Add<PopupStandIn>();
        popup->booster = GameData::Instance()->BoosterData.GetBoosterFromType(type);
        popup->booster.Use();
        // Taken before the frame runs, so that frame counts towards the measured time.
        usedAt = Time::Now();
        RunFrames();
    }

    /// The seconds from the last use until `condition` holds.
    double SecondsUntil(const std::function<bool()>& condition) {
        // On a timeout this records a failure but still returns, so the caller's own check runs as
        // well.
        EXPECT_TRUE(RunUntil(condition));
        return Time::Now() - usedAt;
    }
    double SecondsUntilFree() {
        return SecondsUntil([] { return !LevelCtrl::Instance()->UsesingBooster(); });
    }

    // Between three and four frames at sixty a second, the slack for things that happen on frame
    // boundaries.
    static constexpr double kFewFrames = 0.06;
    double usedAt = 0;
};

TEST_F(Booster, ShuffleKeepsEachSizesColoursAndFreesTheHeadsColour) {
    std::vector<TestCar> cars = RowOfCars(4, 6);
    cars.push_back({5, 4, 4, 0});
    Play(LevelOf(cars, Queue({{3, 6}, {1, 6}, {2, 6}, {4, 6}, {5, 4}})));
    Use(Shuffle);
    // The head of the queue wants colour 3, so the first car gets it. The only car with four seats
    // has none of its size to swap with and keeps colour 5.
    EXPECT_EQ(Car(0).GroupCarColor(), 3);
    EXPECT_EQ(Car(4).GroupCarColor(), 5);
    EXPECT_NEAR(SecondsUntilFree(), 1.75, kFewFrames);
}

TEST_F(Booster, AShuffleWithNothingToSwapStillEnds) {
    Play(LevelOf(RowOfCars(1)));
    Use(Shuffle);
    EXPECT_NEAR(SecondsUntilFree(), 1.75, kFewFrames);
}

TEST_F(Booster, AutoAssignFillsThreeCarsWhetherTheyAreParkedOrBlocked) {
    // A ring in which each car blocks the next, behind a row of free ones; the head's colour comes last.
    std::vector<TestCar> cars = RowOfCars(3, 10);
    cars.insert(cars.end(), {{4, 4, 3, -3, "West"}, {5, 4, 5.5f, -3, "East"}, {6, 4, 0, -6, "North"}});
    // Pairs the number of cars parked beforehand with the time until the first car is full: the
    // more are parked, the sooner it is done.
    for (const auto& [parked, seating] : {std::pair{0, 1.8}, {1, 1.7}, {2, 1.6}, {3, 1.2}}) {
        SCOPED_TRACE(parked);
        Play(LevelOf(cars, Queue({{4, 4}, {5, 4}, {6, 4}, {3, 10}, {2, 10}, {1, 10}})));
        for (int id = 0; id < parked; ++id)
            TapCars({id});
        Settle();
        Use(Auto_Assign);
        EXPECT_NEAR(SecondsUntil([&] { return Car(0).IsSeatsEmpty(); }), seating, kFewFrames);
        EXPECT_NEAR(SecondsUntilFree(), seating + 2, kFewFrames);
        Settle();
        // Of 42 passengers the three cars of ten take 30, which leaves the 12 for the ring.
        EXPECT_EQ(State()["passengersLeft"], 12);
    }

    TapCars({5});
    Settle();
    Use(Auto_Assign);
    Settle();
    EXPECT_EQ(Outcome(), "Win");
}

TEST_F(Booster, AutoAssignServesOnlyCarsThatSetOffAndNoLossFallsIntoIt) {
    Play(LevelOf(RowOfCars(7), Queue({{7, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}})));
    // Three cars are still on their curves, so of the three sent for only one finds a slot.
    TapCars({0, 1, 2});
    // The three tapped cars have left the lot's list of seven but none is in a slot yet, which is
    // the moment the test needs.
    ASSERT_TRUE(RunUntil([] { return CarManager::Instance()->CarCtrls().size() == 4; }));
    ASSERT_TRUE(SlotParkingManager::Instance()->CarInSlotParking().empty());
    Use(Auto_Assign);
    Settle();
    // Time for a loss that is declared late to show up.
    RunFor(3);
    EXPECT_EQ(Outcome(), "None");
    EXPECT_EQ(Where(6), "gone");
    // The new head was tried against the parked cars, and so were those behind it.
    EXPECT_EQ(std::tuple(Where(2), Where(3), Where(4)), std::tuple("gone", "lot", "lot"));
    // Car 6 and cars 0 to 2 are served, 16 passengers out of 28.
    EXPECT_EQ(State()["passengersLeft"], 12);
}

struct Plane : Booster {
    /// The first car of a tunnel's line, walled in, with three of its passengers in the queue.
    void SetUp() override {
        Play(LevelOf({{1, 10, 2, -3, "South", 1, 1}, {2, 10, 2, -3, "South", 1, 2}, {3, 10, 2, 1}},
                     Queue({{3, 10}, {1, 3}, {2, 10}, {1, 7}})));
    }
};

TEST_F(Plane, LiftsAnyCarIntoItsOwnSlotAndFillsIt) {
    Use(Priority_Slot);
    RunFor(5);
    TapCars({0});
    // The 5 s before the tap must not count, and the booster has to wait through them.
    usedAt = Time::Now();
    EXPECT_NEAR(SecondsUntil([&] { return Car(0).CurrentCountService() > 0; }), 4, kFewFrames);
    EXPECT_LT(glm::distance(Car(0).Owner().Position(), {-6, 0, 13.6f}), 1e-3f);
    // Lifting the first car out of the tunnel releases the next of its line, just as driving off
    // would.
    EXPECT_EQ(Where(1), "lot");
    EXPECT_NEAR(SecondsUntilFree(), 5.9, kFewFrames);

    // The next plane is called before the last one's slot has been cleared away.
    Use(Priority_Slot);
    RunFor(2);
    EXPECT_FALSE(Car(0).Owner().IsActive());
    EXPECT_GT(Car(0).Owner().Position().x, 10);
    // A second use brings no plane until a car is tapped.
    EXPECT_FALSE(Scenes::Find<PlaneCtrl>());
    TapCars({1});
    Settle();
    TapCars({2});
    Settle();
    EXPECT_EQ(Outcome(), "Win");
}

TEST_F(Plane, ComesOnlyWhenThePopupHoldsItsBooster) {
    Use(Priority_Slot);
    RunFor(1);
    // The popup changes while the booster waits for its car, so the tap below must be an ordinary
    // one.
    Scenes::Find<PopupStandIn>()->booster = GameData::Instance()->BoosterData.GetBoosterFromType(Auto_Assign);
    TapCars({2});
    EXPECT_FALSE(Scenes::Find<PlaneCtrl>());
    EXPECT_FALSE(CarManager::Instance()->IsTouchForBooster());
    EXPECT_EQ(Where(2), "moving");
}

/// The only car of the level, and so the one that carries the key.
struct KeyCar : Booster {
    void SetUp() override {
        // The keys are added between loading the level and replaying it, so that the replay is set
        // up with the new count.
        Load(LevelOf(RowOfCars(1, 10)));
        // With 36 keys in hand, the next one is due 19 levels after the last.
        UserData::IncreaseCurrentKey(36);
        Replay();
    }

    void Replay() {
        Scenes::Load(0);
        Settle();
    }

    // Looked up at each call, since a replay replaces the scene's nodes.
    static const Node& Key() { return Scenes::Find<KeyCtrl>()->Owner(); }

    /// The corners of the box within which the key bobs.
    std::array<Vector3, 2> KeyBob() {
        // Both corners start at the present position and are widened frame by frame; four seconds
        // make the result independent of where in its bob the key begins.
        std::array corners{Key().Position(), Key().Position()};
        for (const double end = Time::Now() + 4; Time::Now() < end; RunFrames())
            corners = {glm::min(corners[0], Key().Position()), glm::max(corners[1], Key().Position())};
        return corners;
    }
};

TEST_F(KeyCar, TheKeyTravelsWithTheBoostedCarAndIsCollectedOnce) {
    for (const BoosterType type : {Auto_Assign, Priority_Slot}) {
        SCOPED_TRACE(ToString(type));
        Replay();
        Use(type);
        if (type == Priority_Slot) TapCars({0});
        float farthest = 0;
        ASSERT_TRUE(RunUntil([&] {
            // The condition also takes a sample, so the largest gap over all frames until the car
            // is full is kept.
            farthest = std::max(farthest, glm::distance(Key().Position(), Car(0).Owner().Position()));
            return Car(0).IsSeatsEmpty();
        }));
        EXPECT_LT(farthest, 4) << "over the bonnet at most";

        ASSERT_TRUE(RunUntil([&] { return Outcome() == "Win"; }));
        RunFor(1.5);
        EXPECT_EQ(LevelCtrl::Instance()->CountCollectKey(), 1u);
        EXPECT_GT(Key().Position().x, 5) << "at the counter";
    }
}

TEST_F(KeyCar, AfterAnUndoTheKeyBobsWhereItDidAndIsNotCollected) {
    const auto before = KeyBob();
    Use(Priority_Slot);
    TapCars({0});
    ASSERT_TRUE(RunUntil([] { return CarManager::Instance()->CarCtrls().empty(); }));
    Scenes::Find<PlaneCtrl>()->UseFailedPlane();

    const auto after = KeyBob();
    // Comparing boxes rather than positions ignores the phase of the bob, which an undo need not
    // restore.
    for (const int corner : {0, 1})
        EXPECT_LT(glm::distance(after[corner], before[corner]), 0.01f);
    EXPECT_EQ(LevelCtrl::Instance()->CountCollectKey(), 0u);
}

TEST_F(Plane, AnUndoPutsTheCarBackWithItsColourKeyAndPlace) {
    UserData::IncreaseCurrentKey(36);
    // All three moments come after the tap but before boarding, which starts about 4 s after it.
    for (const double undoAfter : {0.5, 1.8, 2.8}) {
        Scenes::Load(0);
        Settle();
        // Shuffled first, so the undo has to restore the car's present colour and not the one the
        // level gave it.
        Use(Shuffle);
        Settle();
        const int id = Car(2).IsCollectKey() ? 2 : 0;
        const Node* keyHolder = Scenes::Find<KeyCtrl>(true)->Owner().Parent();
        const Json before = State();

        Use(Priority_Slot);
        TapCars({id});
        RunFor(undoAfter);
        Scenes::Find<PlaneCtrl>()->UseFailedPlane();
        RunFor(0.5);
        EXPECT_EQ(State(), before) << undoAfter;
        EXPECT_EQ(Scenes::Find<KeyCtrl>(true)->Owner().Parent(), keyHolder);
        EXPECT_FALSE(Scenes::Find<PlaneCtrl>());

        // A normal drive afterwards shows that the undo left the lot usable.
        TapCars({2});
        Settle();
        EXPECT_NE(Where(2), "lot");
    }
}

TEST_F(Plane, TheLevelMayBeLeftAtAnyMomentOfAnyBooster) {
    for (const BoosterType type : {Shuffle, Auto_Assign, Priority_Slot}) {
        // Fifteen moments from 0 to 6.3 s, which goes past the 5.9 s a plane needs after the tap.
        for (double leaveAfter = 0; leaveAfter < 6.5; leaveAfter += 0.45) {
            Use(type);
            TapCars({0});
            RunFor(leaveAfter);
            Scenes::Load(0);
            Settle();
            // The full queue of 30 is back, so nothing of the interrupted booster carried over.
            ASSERT_EQ(State()["passengersLeft"], 30);
        }
    }
}

} // namespace
