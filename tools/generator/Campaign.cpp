/*
 * Works out, from a level's number alone, what the generator needs to make it. Tables give the
 * pattern, the tutorial and the seed's variation, while ramps over the level number give the
 * plot's size, the colours, the win rate and the coins. RecipeOf puts these together and adjusts
 * several of them for hard levels and for the breathers that follow.
 */
#include "generator/Campaign.h"

#include "game/data/Geometry.h"
#include "levels/Check.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Tovrin::Parkora::Levels {
namespace {

constexpr int kFirstHardLevel = 10;
constexpr int kFirstTunnelLevel = 13;
constexpr int kFirstFullLot = 45;

// clang-format off
// Ten levels to a line. The fifth and the tenth are the hard ones.
constexpr std::string_view kPatternOf[kLevelCount]{
    "", "", "block", "loops", "cross", "pinwheel", "disc", "diamond", "basket", "lattice",
    "pyramid", "herringbone", "block", "ring", "parquet", "heart", "hourglass", "whirl", "quarters", "loops",
    "diamond", "butterfly", "shield", "burst", "block", "cross", "wreath", "horseshoe", "belt", "lattice",
    "arrow", "pinwheel", "ripples", "jewel", "herringbone", "moth", "basket", "gate", "disc", "frame",
    "pyramid", "burst", "clover", "feather", "parquet", "diamond", "sandwich", "hourglass", "whirl", "block",
    "ring", "wicker", "quarters", "jewel", "loops", "cross", "herringbone", "shield", "belt", "lattice",
    "heart", "butterfly", "ripples", "stairs", "gate", "wreath", "cross", "horseshoe", "disc", "burst",
    "moth", "clover", "pinwheel", "feather", "lattice", "pyramid", "whirl", "frame", "sandwich", "block",
    "arrow", "hourglass", "wicker", "quarters", "herringbone", "ring", "jewel", "shield", "parquet", "ripples",
    "heart", "pinwheel", "butterfly", "belt", "loops", "moth", "wreath", "horseshoe", "burst", "block"};
// clang-format on

/// Levels whose first result was passed over, and the variation that was chosen instead.
const std::map<int, std::uint32_t> kRetakes{{12, 1}, {18, 1}, {27, 1}, {35, 1}, {64, 1}};

const std::map<int, std::vector<std::string>> kTutorials{
    {1, {"Tap a car to send it to a slot", "Passengers board cars of their colour"}},
    {2, {"Cars follow their arrows", "A blocked car has to wait"}},
    {4, {"Match the first passenger", "Only four slots: keep one free!"}},
};

/// The plots of levels 3 to 11, in world units. Their cars are larger, and need wider lanes.
constexpr int kFirstWovenLevel = 3;
constexpr Vector2 kEarlyPlots[]{{7.8f, 7.8f}, {7.8f, 9.8f},   {9.8f, 9.8f},   {9.8f, 11.7f}, {9, 10.5f},
                                {12, 14.6f},  {10.3f, 10.3f}, {11.2f, 11.2f}, {11.5f, 12.8f}};

// Goes in a straight line from `first` to `last` and stays flat outside the two levels, which must
// differ. Ramp(5, 1, 9, 3, 5) is 4, and level 20 would still give 5.
float Ramp(int level, int from, int to, float first, float last) {
    return std::lerp(first, last, std::clamp(float(level - from) / float(to - from), 0.f, 1.f));
}

Bay Car(CarType type, Vector2 center, Vector2 heading) {
    Box body = Footprint::Of(type, {}, heading, WorldScale(1)).body;
    body.center = center;
    return {body, type};
}

// The order of the cars counts: Generate accepts a hand-made lot with a tutorial only if the car
// to teach is the first one here. An empty list means that a pattern is used.
std::vector<Bay> ByHand(int level) {
    using enum CarType;
    constexpr Vector2 kAhead{0, 1};
    if (level == 1)
        return {Car(Slot6, {0, 0.5f}, kAhead), Car(Slot4, {-3.8f, 0.5f}, kAhead),
                Car(Slot4, {3.8f, 0.5f}, kAhead)};
    if (level == 2)
        return {Car(Slot10, {0, 1.9f}, {1, 0}), Car(Slot4, {-2, -0.75f}, kAhead),
                Car(Slot4, {0, -0.75f}, kAhead), Car(Slot4, {2, -0.75f}, kAhead),
                Car(Slot6, {0, -3.4f}, {-1, 0})};
    return {};
}

Box AreaOf(int level) {
    using namespace Geometry;
    const Vector2 whole{2 * kLotHalfWidth, kLotTop - kLotBottom};
    // Levels 1 and 2 give a negative difference, which wraps to a huge index and so falls through
    // to the ramp, as do the levels from 12 on.
    const auto early = std::size_t(level - kFirstWovenLevel);
    const Vector2 size = early < std::size(kEarlyPlots) ? kEarlyPlots[early]
                                                        : whole * Ramp(level, 12, kFirstFullLot, 0.76f, 1);
    return {{0, (kLotTop + kLotBottom) / 2}, {0, 1}, size.x, size.y};
}

} // namespace

Recipe RecipeOf(int level) {
    // Hard are 10, 15, 20 and so on, but not 5; breathers are 11, 16, 21 and so on, right after
    // them.
    const bool isHard = level >= kFirstHardLevel && level % 5 == 0;
    const bool isBreather = level > kFirstHardLevel && level % 5 == 1;

    Recipe recipe{.byHand = ByHand(level), .pattern = kPatternOf[level - 1], .isHard = isHard};
    recipe.plot = {AreaOf(level), WorldScale(level)};
    recipe.tangle = isHard ? 0.95f : isBreather ? 0.5f : 0.8f;
    if (level >= kFirstTunnelLevel && !isBreather &&
        (isHard || level % 5 == 3 || (level > 50 && level % 10 == 2))) {
        // The first test wins, so hard level 15 has one tunnel, 20 has two and 60 has three.
        recipe.tunnels = level < 20 ? 1 : isHard && level >= 60 ? 3 : 2;
        recipe.longestLine = level < 40 ? 4 : 5;
    }

    Difficulty& difficulty = recipe.difficulty;
    const float colors =
        level < kFirstHardLevel ? Ramp(level, 1, 9, 3, 5) : Ramp(level, 10, 45, 5, kColorCount);
    // The ramp is cut to a whole number before the adjustment: level 4 reaches 3.75 and gets 3
    // colours. The cap holds back the extra colour of a hard level.
    difficulty.colors = std::min(int(colors) + (isHard ? 1 : isBreather ? -1 : 0), kColorCount);
    difficulty.mingling = level <= 3 ? 1 : isHard ? 4 : level < 20 || isBreather ? 2 : 3;
    const float usual = Ramp(level, kLastSafeLevel + 1, kLevelCount, 0.92f, 0.3f);
    // A rate of exactly 1 makes Cast demand that careless play always wins. A breather lies
    // halfway between the usual rate and 1, so 0.6 becomes 0.8.
    difficulty.carelessWinRate = level <= kLastSafeLevel ? 1
                                 : isHard     ? Ramp(level, kFirstHardLevel, kLevelCount, 0.18f, 0.06f)
                                 : isBreather ? std::lerp(usual, 1.f, 0.5f)
                                              : usual;

    // A booster costs 300 to 500 coins: one for every four levels at first, for every three later.
    constexpr int kCoinStep = 5;
    // Rounded down to a multiple of 5: hard level 10 comes to 77.6 times 1.6, or 124, and pays
    // 120.
    recipe.coinReward = int(Ramp(level, 1, 60, 70, 120) * (isHard ? 1.6f : 1)) / kCoinStep * kCoinStep;
    // The last row also pays for every level after it, most of which are not hard.
    if (level == kLevelCount) recipe.coinReward = 150;

    if (kTutorials.contains(level)) recipe.tutorial = kTutorials.at(level);
    // A retake adds a multiple of 100, so level 12 draws from seed 112, which no other level uses.
    recipe.seed = std::uint32_t(level) + (kRetakes.contains(level) ? kRetakes.at(level) * kLevelCount : 0);
    return recipe;
}

} // namespace Tovrin::Parkora::Levels
