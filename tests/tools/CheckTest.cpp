/*
 * Tests the level tools from small to large: the fault check on hand-made records, the players and
 * the rules on bare puzzles, then the stored campaign and the generator. Records are parsed as the
 * game's are before the check, while puzzles leave out places and directions. Sets of cars have
 * one bit for each car, so expected sets are written with Only and the car's index.
 */
#include "levels/Check.h"
#include "engine/host/Application.h"
#include "generator/Generator.h"
#include "levels/LevelText.h"
#include "levels/Players.h"
#include "levels/Workshop.h"
#include "support/Levels.h"

#include <set>

namespace {

using namespace Testing;
using namespace Tovrin::Parkora;
using namespace Levels;
using testing::Contains;
using testing::HasSubstr;

Faults FaultsOf(const Json& record, int level = 20) {
    LevelData levels;
    // A level's number is its place in the list, so the record goes last: level 20 is entry 19.
    // The entries before it stay default, and `level` must be at least 1.
    levels.data.resize(std::size_t(level));
    levels.data.back() = JsonField::Parse(record.dump(), "test").As<LevelInfo>();
    return CheckLevel(levels, {}, level);
}

TEST(CheckTest, NamesEachKindOfFault) {
    const TestCar atMouth{1, 4, 0, 0, "South", 1, 1};
    Json easyButHard = LevelOf({{}});
    easyButHard["isHardLevel"] = true;
    const std::vector<TestCar> tooMany(kMaxCars + 1, TestCar{});
    const struct {
        const char* fault;
        Json record;
        int level = 20;
    } cases[]{
        {"3 passengers for 4 seats", LevelOf({{}}, {1, 1, 1})},
        {"more than 64 cars", LevelOf(tooMany)},
        {"tunnel 1 has a broken line: 2 cars in place 1", LevelOf({atMouth, {1, 4, 3, 0, "South", 1, 1}})},
        {"tunnel 1 has a broken line: place 3 where 2 is due",
         LevelOf({atMouth, {1, 4, 0, 0, "South", 1, 3}})},
        {"cars 0 and 1 overlap", LevelOf({{1, 4, 0, 0}, {1, 4, 0.9f, 0}})},
        {"car 0 sticks out", LevelOf({{1, 4, 6, 0}})},
        {"car 0 sticks out", LevelOf({{1, 4, 4.5f, 0}}), 6},
        {"car 0 grazes car 1", LevelOf({{1, 4, 0, 0}, {1, 4, 0.75f, 3}})},
        {"car 0 grazes car 1", LevelOf({{1, 4, 0, 0}, {1, 4, 0.9f, 3}})},
        {"edge lane of car 0 crosses car 1", LevelOf({{1, 10, 0, -3, "East"}, {1, 4, -4.3f, 2}}), 6},
        {"way out of car 1 crosses tunnel 1", LevelOf({atMouth, {1, 4, 0, -5}})},
        {"solver does not win", LevelOf({{1, 4, 0, 0, "South"}, {1, 4, 0.4f, 3, "North"}})},
        {"marked hard", easyButHard},
        {"comes round again, car 0 grazes", LevelOf({{1, 4, 0, 0}, {1, 4, 0.85f, 3}}), 8},
    };
    for (const auto& [fault, record, level] : cases)
        EXPECT_THAT(FaultsOf(record, level), Contains(HasSubstr(fault))) << record;
    EXPECT_THAT(FaultsOf(LevelOf({atMouth, {1, 6, 0, 0, "South", 1, 2}, {2, 4, 0, 3}})), testing::IsEmpty());
}

/// One car of colour 1 behind `decoys` of other colours, and four more decoys that block nothing.
Puzzle Buried(int decoys) {
    // The blockers are the bits 1 to `decoys`: with 3 decoys, 16 - 2 = 14, which is cars 1, 2 and
    // 3. With none it is 0, so car 0 is free.
    Puzzle puzzle{.cars = {{1, 4, Only(decoys + 1) - 2}}, .queue = {1, 1, 1, 1}};
    for (int group = 2; group < decoys + 6; ++group) {
        puzzle.cars.push_back({group, 4});
        puzzle.queue.insert(puzzle.queue.end(), 4, group);
    }
    return puzzle;
}

TEST(PlayersTest, TheSolverDigsWithThreeSlotsWhereTheCarelessPlayerMostlyLoses) {
    // Colour 1 heads the queue, so each decoy tapped on the way to car 0 parks empty. Three can be
    // cleared like that, but not four.
    EXPECT_TRUE(SolveFairly(Buried(3)));
    EXPECT_FALSE(SolveFairly(Buried(4)));
    EXPECT_TRUE(CarelessAlwaysWins(Buried(0)));
    EXPECT_FALSE(CarelessAlwaysWins(Buried(1)));
    // It has three taps to find the one decoy of five that matters.
    EXPECT_NEAR(CarelessWinRate(Buried(1)), 0.6f, 0.05f);
}

TEST(RulesTest, ATunnelReleasesItsNextCarOnlyWhenTheFirstLeavesAndThatOneMayBlock) {
    // Car 0 hides car 1, which will stand in the way of car 2.
    const Puzzle puzzle{.cars = {{1, 4, 0, 1}, {2, 4}, {3, 4, Only(1)}},
                        .queue = {1, 1, 1, 1, 3, 3, 3, 3, 2, 2, 2, 2}};
    Position position(puzzle);
    EXPECT_EQ(position.FreeCars(), Only(0) | Only(2));
    position.Tap(0);
    EXPECT_EQ(position.Boarded(), 4);
    EXPECT_EQ(position.FreeCars(), Only(1));
    position.Tap(1);
    EXPECT_EQ(position.ParkedCount(), 1) << "only the head of the queue boards";
    // Its four passengers clear the head of the queue, and the four of colour 2 then fill car 1,
    // which waits in its slot.
    position.Tap(2);
    EXPECT_TRUE(position.IsWon());
}

TEST(PlayersTest, TheSolverSeesNeitherIntoTunnelsNorPastTheTwentiethPassenger) {
    Puzzle puzzle{.cars = {{1, 10, 0, 1}, {2, 10}, {3, 10}}};
    for (const int group : {1, 3, 2})
        puzzle.queue.insert(puzzle.queue.end(), 10, group);
    Puzzle view;
    Position seen = Position(puzzle).AsSeen(view);

    EXPECT_EQ(view.queue, std::vector(puzzle.queue.begin(), puzzle.queue.begin() + 20));
    EXPECT_EQ(view.cars[1].group, 0);
    seen.Tap(0);
    // Car 1 is next in the tunnel, yet it is not offered as a move after car 0 has left.
    EXPECT_EQ(seen.FreeCars(), Only(2));
}

TEST(CampaignTest, GrowsAndGetsHarderWithABreatherAfterEachHardLevel) {
    const auto assets = Application::ProgramFolder() / "assets";
    const LevelData levels = ReadLevels(assets);
    const TutorialData tutorials = ReadTutorials(assets);
    // Fatal, because the loop below indexes 100 levels.
    ASSERT_EQ(levels.MaxLevel(), 100);

    std::set<std::vector<float>> lots;
    std::array<float, 5> winsByFifth{};
    for (int level = 1; level <= 100; ++level) {
        const LevelInfo& info = levels.data[level - 1];
        EXPECT_EQ(info.isHardLevel, level >= 10 && level % 5 == 0) << level;
        const float wins = CarelessWinRate(PuzzleOf(levels, tutorials, level), 200);
        // Levels 11, 16 and so on up to 96 each follow a hard one. Level 6 is left out, since 5 is
        // not hard.
        if (level > 10 && level % 5 == 1) {
            EXPECT_GT(wins, 0.5f) << level;
        }
        // Levels 1 to 20 go to entry 0, 21 to 40 to entry 1. Each entry sums 16 levels, so the
        // sums compare without being divided.
        if (level % 5 != 0) winsByFifth[(level - 1) / 20] += wins;

        std::vector<float> places;
        // Packs a centre into one number, in hundredths: x 1.25 and y -3.5 give 125 * 10000 - 350
        // = 1249650. Sorted, two lots with the same places are equal whatever the order of their
        // cars.
        for (const Footprint& car : Lot(info, level).cars)
            places.push_back(std::round(100 * car.body.center.x) * 10000 +
                             std::round(100 * car.body.center.y));
        std::ranges::sort(places);
        EXPECT_TRUE(lots.insert(places).second) << level << " repeats an earlier lot";
    }
    EXPECT_TRUE(std::ranges::is_sorted(winsByFifth, std::greater{}));
    EXPECT_GE(levels.data.back().carModels.size(), 40u);
    EXPECT_EQ(levels.data.back().groupColorInLevel, kColorCount);
}

TEST(CampaignTest, TheGeneratorRepeatsItselfAndItsLevelPassesAsStored) {
    const int level = kSanitized ? 3 : 15;
    const std::string text = ToText(Generate(level).info);
    EXPECT_EQ(text, ToText(Generate(level).info));
    // Parsed back from the text, so that the check sees the numbers as they are stored.
    EXPECT_THAT(FaultsOf(Json::parse(text), level), testing::IsEmpty());
}

} // namespace
