/*
 * Makes one level from its recipe by trial: BestLot packs and turns many lots and keeps the one
 * with the highest merit, then Generate colours it with Cast and lets the level checker have the
 * last word. Candidates are judged through the rounded records that would be stored, not through
 * the exact layout. One Dice runs through all the steps, so a changed number or order of draws can
 * alter the levels that come out.
 */
#include "generator/Generator.h"

#include "game/data/Geometry.h"
#include "generator/Campaign.h"
#include "generator/Headings.h"
#include "levels/Check.h"
#include "levels/Players.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Tovrin::Parkora::Levels {
namespace {

constexpr int kRounds = 20;
constexpr int kPackingsPerRound = 120;
constexpr int kHeadingsPerPacking = 6;
constexpr int kCastsPerRound = 8;
constexpr int kShortestLine = 3;

/// As the asset will hold it.
Vector3 Stored(Vector2 point) {
    return glm::round(Vector3(point.x, 0, point.y) * 1000.f) / 1000.f;
}

CarModel Record(CarType type, const Footprint& car, int level) {
    CarModel record;
    record.carTypeService = type;
    record.countService = record.LoadCountService();
    const float yaw = std::atan2(-car.body.heading.x, -car.body.heading.y);
    // Eighths of a turn. A heading of (0, -1) gives 0, (1, 0) gives -2 and so 6, and (0, 1) gives
    // 4 whether the yaw comes out as plus or minus pi; the 8 keeps the remainder from going
    // negative.
    record.directionType = DirectionType((std::lround(yaw / (kPi / 4)) + 8) % 8);
    record.LoadDirection({});
    // The pivot, not the body's middle, in units of the car park rather than of the world.
    record.position = Stored(car.Pivot() / Geometry::CarParkScale(level).x);
    return record;
}

/// The cars and tunnels, as yet without colours and passengers.
LevelInfo Records(const Layout& layout, const Recipe& recipe, int level, Dice& dice) {
    const float scale = recipe.plot.carScale;
    LevelInfo info{.groupColorInLevel = recipe.difficulty.colors, .isHardLevel = recipe.isHard};
    for (const Bay& bay : layout.bays)
        info.carModels.push_back(Record(bay.type, {bay.body, scale}, level));
    for (const Box& tunnel : layout.tunnels) {
        const int id = int(info.tunnelDatas.size()) + 1;
        info.tunnelDatas.push_back(
            {Stored(tunnel.center), LookRotation({-tunnel.heading.x, 0, -tunnel.heading.y}), id});
        for (int place = 1, count = dice.Between(kShortestLine, recipe.longestLine); place <= count;
             ++place) {
            // The car at the mouth has to be the longest kind, because packing and headings
            // reckoned with that one. Those behind it are recorded at the same mouth.
            const CarType type = place == 1 || dice.Chance(0.5f) ? kLongestInTunnel : CarType::Slot4;
            CarModel& car = info.carModels.emplace_back(Record(type, AtMouth(tunnel, type, scale), level));
            car.isHideInTunnel = true;
            car.linkTunnelID = id;
            car.sortInTunnel = place;
        }
    }
    return info;
}

/// How many of the boxes have no counterpart, mirrored or turned by half, whichever suits them better.
int Lopsided(const std::vector<Box>& boxes, Vector2 middle) {
    // Only centres are compared, so a box on the mirror line is its own counterpart. With boxes at
    // x = -2, 2 and 3 in one row about 0, one is left over.
    const auto without = [&](Vector2 flip) {
        return std::ranges::count_if(boxes, [&](const Box& box) {
            return std::ranges::none_of(boxes, [&](const Box& other) {
                return glm::distance((box.center - middle) * flip, other.center - middle) < 0.01f;
            });
        });
    };
    return int(std::min(without({-1, 1}), without({-1, -1})));
}

/// A lot looks best when it is full and regular, with no holes cut into its pattern. It plays best
/// when few cars are free at the start, and not too many are long, for those take long to fill.
float Merit(const Lot& lot, const Layout& layout, int holes, Vector2 middle) {
    std::vector<Box> bodies;
    float fullness = 0;
    for (const Bay& bay : layout.bays) {
        bodies.push_back(bay.body);
        // A long car covers three cells against two, yet earns only 2.7: 0.9 a cell against 1,
        // which favours short ones.
        fullness += bay.type == CarType::Slot10 ? 2.7f : 2;
    }
    // Twenty short cars and three long ones, with one hole, four unmatched cars and five free,
    // make 48.1 - 4 - 1 - 2 = 41.1.
    return fullness - 4 * float(holes) - 0.25f * float(Lopsided(bodies, middle)) -
           2 * float(Lopsided(layout.tunnels, middle)) -
           0.4f * float(std::popcount(Position(lot.puzzle).FreeCars()));
}

std::optional<LevelInfo> BestLot(const Recipe& recipe, int level, Dice& dice) {
    if (!recipe.byHand.empty()) return Records({recipe.byHand}, recipe, level, dice);

    std::optional<LevelInfo> best;
    float bestMerit = 0;
    for (int packing = 0; packing < kPackingsPerRound; ++packing) {
        const Layout packed = Pack(PatternNamed(recipe.pattern), recipe.plot, recipe.tunnels, dice);
        if (std::ssize(packed.tunnels) < recipe.tunnels) continue;
        for (int i = 0; i < kHeadingsPerPacking; ++i) {
            // ChooseHeadings turns and removes bays, so each try needs its own copy.
            Layout layout = packed;
            if (!ChooseHeadings(layout, recipe.plot.carScale, recipe.tangle, dice)) continue;
            const LevelInfo info = Records(layout, recipe, level, dice);
            if (std::ssize(info.carModels) > kMaxCars) continue;
            const Lot lot(info, level);
            const float merit =
                Merit(lot, layout, int(packed.bays.size() - layout.bays.size()), recipe.plot.area.center);
            // Merit is compared first, so the layout check runs only for a lot that would become
            // the best.
            if ((best && merit <= bestMerit) || !LayoutFaults(lot).empty()) continue;
            best = info;
            bestMerit = merit;
        }
    }
    return best;
}

/// The free car of the head passenger's colour that is nearest to the middle.
int CarToTeach(const Lot& lot) {
    // Needs a lot that is already cast, for the colours and the queue decide. Distance is taken
    // from the world's origin; the result is kNoCar when no free car matches.
    const Position start(lot.puzzle);
    const auto offCentre = [&](int car) { return glm::length(lot.cars[car].body.center); };
    int best = kNoCar;
    ForEach(start.FreeCars(), [&](int car) {
        if (lot.puzzle.cars[car].group == start.Head() &&
            (best == kNoCar || offCentre(car) < offCentre(best)))
            best = car;
    });
    return best;
}

bool Passes(const Generated& made, int level) {
    LevelData levels;
    levels.data.resize(kLevelCount);
    levels.data[level - 1] = made.info;
    TutorialData tutorials;
    tutorials.data = {made.tutorial};
    return CheckLevel(levels, tutorials, level).empty();
}

} // namespace

Generated Generate(int level) {
    const Recipe recipe = RecipeOf(level);
    Dice dice(recipe.seed);
    // The dice run on from round to round, so a new round does not repeat the last one's draws; at
    // most 160 casts are tried.
    for (int round = 0; round < kRounds; ++round) {
        const std::optional<LevelInfo> info = BestLot(recipe, level, dice);
        for (int cast = 0; info && cast < kCastsPerRound; ++cast) {
            // A fresh lot for each cast, since a failed Cast may leave its colours behind in the
            // puzzle.
            Lot lot(*info, level);
            if (!Cast(lot.puzzle, recipe.difficulty, dice)) continue;

            Generated made{*info, {}, {recipe.coinReward}};
            for (std::size_t car = 0; car < lot.cars.size(); ++car)
                made.info.carModels[car].groupCar = lot.puzzle.cars[car].group;
            for (const int group : lot.puzzle.queue)
                made.info.clientModels.push_back({group});
            if (!recipe.tutorial.empty()) {
                made.tutorial = {level, CarToTeach(lot), recipe.tutorial};
                // A lesson that is laid out by hand is about its first car.
                if (!recipe.byHand.empty() && made.tutorial.carTouch != 0) continue;
            }
            if (Passes(made, level)) return made;
        }
    }
    throw std::runtime_error(fmt::format("Level {}: no lot met its recipe", level));
}

} // namespace Tovrin::Parkora::Levels
