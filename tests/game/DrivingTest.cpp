/*
 * Drives cars out of the lot and checks where they end: in a slot, back in their place after
 * hitting another car, or waiting in a tunnel. The large test runs over sizes, places, directions,
 * levels and frame rates; the smaller ones fix single orderings of taps and collisions. Each
 * builds a level, taps cars by number, and lets the game settle or stops it at a chosen moment.
 * The committed count is the number of slots held by cars that have set off, so a car that bounces
 * must give its slot back.
 */
#include "game/PuzzleFixture.h"
#include "game/data/Geometry.h"
#include "game/parking/SlotParkingManager.h"

namespace {

using namespace Testing;
using namespace Tovrin::Parkora;

/// A level number for each size of car and car park, and a frame rate.
struct Driving : PuzzleFixture, testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(Driving, EveryCarReachesItsSlotOrReturnsExactlyToItsPlace) {
    const auto [level, rate] = GetParam();
    frameSeconds = 1.0 / rate;
    const float spread = Geometry::CarParkScale(level).x;
    int sample = 0;

    for (const CarType type : kCarTypes) {
        // As near to the corners as a car of this length can stand, whichever way it points.
        const float reach = Art::CarLength(Geometry::SizeOf(type)) / 2 * Geometry::CarScale(level);
        // Car positions are in units of the scaled car park, so the lot's borders are divided by
        // its scale before half a car's length is taken off.
        const float x = Geometry::kLotHalfWidth / spread - reach;
        const float top = Geometry::kLotTop / spread - reach;
        const float bottom = Geometry::kLotBottom / spread + reach;

        for (const Vector2& at : {Vector2(0, 0), {-x, top}, {x, top}, {-x, bottom}, {x, bottom}}) {
            for (int direction = 0; direction < 8; ++direction) {
                // Only every 17th sample runs in sanitized builds. As 17 shares no factor with the
                // 5 places and 8 directions, the picks spread over both.
                if (kSanitized && ++sample % 17 != 0) continue;
                const TestCar car{1, SeatsOf(type), at.x, at.y, std::string(kDirectionTypeNames[direction])};
                SCOPED_TRACE(testing::Message()
                             << car.seats << " seats at " << at.x << ", " << at.y << " " << car.direction);

                // Direction 0 looks against kForward and each further one turns by 45 degrees.
                const Vector3 way = Euler(0, 45.f * float(direction), 0) * -kForward;
                const Vector2 ahead = at + Vector2(way.x, way.z) * (reach + 1.5f);
                // A blocker is added only if its centre stays within the limits for a car of this
                // length; otherwise the way out is free from the start.
                const bool blocked = std::abs(ahead.x) <= x && ahead.y >= bottom && ahead.y <= top;
                std::vector<TestCar> cars{car};
                if (blocked) cars.push_back({2, 4, ahead.x, ahead.y, car.direction});
                Play(LevelOf(cars), level);

                if (blocked) {
                    const Matrix before[]{Car(0).Owner().WorldMatrix(), Car(1).Owner().WorldMatrix()};
                    TapCars({0});
                    ASSERT_EQ(Where(0), "moving");
                    Settle();
                    // All four columns are compared, so rotation and scale must come back as
                    // exactly as the position, for the hitter and for the car it hit.
                    for (const int id : {0, 1})
                        for (int column = 0; column < 4; ++column)
                            ASSERT_LT(
                                glm::distance(Car(id).Owner().WorldMatrix()[column], before[id][column]),
                                1e-5f);
                    // The blocker faces the same way, so it drives off ahead and leaves the path
                    // free for the second try.
                    TapCars({1});
                    RunFor(0.5);
                }
                TapCars({0});
                // Three seconds is the limit even at the lowest frame rate; a car that misses its
                // slot is never served and fails here.
                ASSERT_TRUE(RunUntil([&] { return Car(0).CurrentCountService() > 0; }, 3));
                ASSERT_NEAR(Car(0).Owner().Position().z, 13.6, 1e-3);
                ASSERT_NEAR(Car(0).Owner().WorldEuler().y, SlotParking::kYaw, 1);
            }
        }
    }
}

// Four levels at three frame rates give twelve runs.
INSTANTIATE_TEST_SUITE_P(ScalesAndRates, Driving,
                         testing::Combine(testing::Values(1, 7, 9, 12), testing::Values(30, 60, 144)));

using Bouncing = PuzzleFixture;

TEST_F(Bouncing, ACarThatWasNotTappedLastStillGivesBackItsSlot) {
    Play(LevelOf({{1, 4, 0, -6}, {2, 4, 0, 5}, {3, 4, 4, 0}}));
    TapCars({0, 2});
    EXPECT_EQ(State()["committed"], 2);
    Settle();
    // Car 0 hits car 1 and returns its own slot, although car 2 was the last to be tapped.
    EXPECT_EQ(State()["committed"], 1);
    EXPECT_EQ(Where(0), "lot");
}

TEST_F(Bouncing, ACarTappedJustAfterItWasHitDrivesOn) {
    // The queue begins with colour 2, so car 1 finds no passengers and can still be seen waiting
    // in its slot.
    Play(LevelOf({{2, 4, 0, -3}, {1, 4, 0, 0}}, Queue({{2, 4}, {1, 4}})));
    TapCars({0});
    // The hit takes away car 0's commitment, so this stops at the collision, before the cars have
    // come to rest.
    ASSERT_TRUE(RunUntil([&] { return !Car(0).IsCommitted(); }));
    TapCars({1});
    Settle();
    EXPECT_EQ(Where(1), "slot");
    EXPECT_EQ(State()["committed"], 1);
}

using Tunnel = PuzzleFixture;

TEST_F(Tunnel, OnlyACarThatReallyLeavesReleasesTheNextOfItsOwnLine) {
    // The blocker of the first line is so far off that it is met only after the tunnel's signal.
    Play(LevelOf({{1, 4, -3, -4, "South", 1, 1},
                  {2, 4, -3, -4, "South", 1, 2},
                  {3, 10, -3, -4, "South", 1, 3},
                  {4, 4, 3, -4, "South", 2, 1},
                  {5, 4, 3, -4, "South", 2, 2},
                  {6, 4, -3, 6.5f}}));
    // A copy taken while the car is still in the tunnel, to compare with its place once it is out.
    const Json promised = State()["cars"][1];
    TapCars({0});
    Settle();
    // Car 0 bounced off car 5 and came back, so its line must not move up.
    EXPECT_EQ(Where(1), "tunnel");

    TapCars({5});
    Settle();
    TapCars({0});
    RunFor(0.2);
    // Setting off is not enough: a fifth of a second in, the next car still waits inside.
    EXPECT_EQ(Where(1), "tunnel");
    Settle();
    // The second line has not moved, as none of its cars left.
    EXPECT_EQ(std::tuple(Where(1), Where(2), Where(4)), std::tuple("lot", "tunnel", "tunnel"));
    EXPECT_EQ(State()["cars"][1]["screen"], promised["screen"]);
    EXPECT_TRUE(ShowsText("1"));

    // The order matters: car 1 must leave before car 2 can come out, and car 3 before car 4.
    for (const int id : {1, 2, 3, 4}) {
        TapCars({id});
        Settle();
    }
    EXPECT_EQ(Outcome(), "Win");
}

} // namespace
