/*
 * Fills a plot with parked cars and tunnels after a named design. A pattern is a stack of layers,
 * each with an outline that says where cars go, a grid that sets their angle and a weave that says
 * which way they lie. Pack takes the layers in order: a Loom lists a layer's free cells and covers
 * them with cars and their images, and the ground used joins the plot's taken boxes, so that the
 * next layer keeps clear. Tunnels are placed with the last layer, before its cars.
 */
#include "generator/Patterns.h"

#include "art/Cars.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace Tovrin::Parkora::Levels {
namespace {

// Cars stand on a square grid, upright or turned by 45 degrees, and cover two cells or three. On one
// grid a car is squarely in another's way or not at all.
constexpr float kCell = 1.5f;
// Indexed by car size, the same number that Cover and Claim cast to Art::CarSize and CarType, so
// the three must keep one order.
constexpr int kCellsOf[] = {2, 2, 3};
constexpr int kGridReach = 10;
constexpr float kDiagonal = 0.70710678f;
constexpr float kLeastGap = 0.06f;
constexpr int kWeavesTried = 12;

/// Says whether a point belongs to a shape; the plot runs from -1 to 1 both ways.
using Outline = bool (*)(float x, float y);

using std::abs, std::hypot, std::max;

// clang-format off
bool Block(float, float) { return true; }
bool Disc(float x, float y) { return hypot(x, y) < 1.04f; }
bool Octagon(float x, float y) { return abs(x) + abs(y) < 1.42f; }
bool Diamond(float x, float y) { return abs(x) + abs(y) < 1.12f; }
bool Core(float x, float y) { return abs(x) + abs(y) < 0.8f; }
bool Slope(float x, float y) { return abs(x - y) < 1.1f; }
// A chevron with its tip at the top: the middle column runs from -0.55 to 1.05, while the outer
// edges end at 0.05.
bool Arrow(float x, float y) { return abs(x) + y < 1.05f && abs(x) + y > -0.55f; }
// Folding by abs turns one circle into four. They overlap across the axes, but the very centre, at
// 0.68 from each middle, stays bare.
bool Clover(float x, float y) { return hypot(abs(x) - 0.48f, abs(y) - 0.48f) < 0.56f; }
bool Ring(float x, float y) { return hypot(x, y) < 1.14f && hypot(x, y) > 0.34f; }
bool Frame(float x, float y) { return max(abs(x), abs(y)) > 0.34f; }
bool Cross(float x, float y) { return abs(x) < 0.5f || abs(y) < 0.5f; }
bool Quarters(float x, float y) { return abs(x) > 0.06f && abs(y) > 0.06f; }
bool Hourglass(float x, float y) { return abs(x) < 0.42f + 0.75f * abs(y); }
bool Butterfly(float x, float y) { return abs(y) < 0.36f + 0.85f * abs(x); }
bool Pyramid(float x, float y) { return abs(x) < 0.78f - 0.52f * y; }
bool Shield(float x, float y) { return abs(x) < 1.25f + y; }
bool Horseshoe(float x, float y) { return (abs(x) > 0.25f || y < 0.1f) && abs(x) - y < 1.65f; }
bool Gate(float x, float y) { return abs(x) > 0.25f || abs(y) < 0.5f; }
bool Heart(float x, float y) { return y < 0.35f ? abs(x) < 1.12f + y : hypot(abs(x) - 0.52f, y - 0.42f) < 0.6f; }
// Cuts a notch from each corner. Notches in neighbouring quarters have x and y swapped, so the
// shape survives a quarter turn but not a mirror.
bool Windmill(float x, float y) { return !(x * y > 0 ? abs(x) > 0.3f && abs(y) > 0.66f : abs(x) > 0.66f && abs(y) > 0.3f); }
bool Belt(float, float y) { return abs(y) < 0.24f; }
bool Spine(float x, float) { return abs(x) < 0.25f; }
bool Rails(float, float y) { return abs(y) > 0.62f; }
// clang-format on

struct Cell {
    int u = 0;
    int v = 0;

    // Claim sorts cells and uses lists of them as map keys.
    auto operator<=>(const Cell&) const = default;
};

/// Says whether the car on a cell would rather lie along u; (x, y) is the cell's place on its grid.
using Weave = bool (*)(Cell cell, Vector2 at, Dice& dice);

// clang-format off
bool Mixed(Cell, Vector2, Dice& dice) { return dice.Chance(0.5f); }
// Cars further off along v than along u lie along u, and the others along v, which makes rings
// around the centre.
bool Loops(Cell, Vector2 at, Dice&) { return abs(at.y) > abs(at.x); }
bool Rays(Cell, Vector2 at, Dice& dice) { return (abs(at.y) < abs(at.x)) != dice.Chance(0.15f); }
bool Vanes(Cell, Vector2 at, Dice&) { return (at.x > 0) == (at.y > 0); }
// Blocks of two by two cells take turns. The shift rounds down, so cells -2 and -1 share a block
// just as 0 and 1 do.
bool Basket(Cell cell, Vector2, Dice&) { return ((cell.u >> 1) + (cell.v >> 1)) % 2 == 0; }
// Blocks of three by three, with the middle one on cells -1 to 1. The added 31 keeps the sums
// positive, as division would otherwise round towards zero: -1 to 1 become 30 to 32, which all
// give 10.
bool Parquet(Cell cell, Vector2, Dice&) { return ((cell.u + 3 * kGridReach + 1) / 3 + (cell.v + 3 * kGridReach + 1) / 3) % 2 == 0; }
// In a row two cells lie along u and the next two along v, and each further row is moved by one
// cell. The mask also works for negative differences: -1 gives 3.
bool Herringbone(Cell cell, Vector2, Dice&) { return ((cell.u - cell.v) & 3) < 2; }
// clang-format on

enum class Symmetry { None, Mirror, TwoMirrors, HalfTurn, QuarterTurn };
enum class Grid { Upright, Turned };

struct Layer {
    Outline outline;
    Grid grid;
    Weave weave;
};

} // namespace

struct Pattern {
    std::string_view name;
    Symmetry symmetry;
    std::vector<Layer> layers; ///< Each fills what the earlier ones left.
};

namespace {

using enum Symmetry;
using enum Grid;

const Pattern kPatterns[] = {
    {"block", Mirror, {{Block, Upright, Mixed}}},
    {"basket", HalfTurn, {{Disc, Upright, Basket}}},
    {"parquet", HalfTurn, {{Octagon, Upright, Parquet}}},
    {"loops", HalfTurn, {{Block, Upright, Loops}}},
    {"stairs", None, {{Slope, Upright, Herringbone}}},
    {"pinwheel", QuarterTurn, {{Windmill, Upright, Vanes}}},
    {"disc", QuarterTurn, {{Disc, Upright, Mixed}}},
    {"ring", HalfTurn, {{Ring, Upright, Loops}}},
    {"frame", TwoMirrors, {{Frame, Upright, Mixed}}},
    {"cross", TwoMirrors, {{Cross, Upright, Mixed}}},
    {"quarters", TwoMirrors, {{Quarters, Upright, Mixed}}},
    {"hourglass", Mirror, {{Hourglass, Upright, Mixed}}},
    {"butterfly", Mirror, {{Butterfly, Upright, Mixed}}},
    {"pyramid", Mirror, {{Pyramid, Upright, Mixed}}},
    {"shield", Mirror, {{Shield, Upright, Mixed}}},
    {"horseshoe", Mirror, {{Horseshoe, Upright, Mixed}}},
    {"gate", TwoMirrors, {{Gate, Upright, Mixed}}},
    {"diamond", QuarterTurn, {{Diamond, Turned, Mixed}}},
    {"herringbone", None, {{Block, Turned, Herringbone}}},
    {"lattice", Mirror, {{Block, Turned, Mixed}}},
    {"wicker", HalfTurn, {{Block, Turned, Basket}}},
    {"ripples", HalfTurn, {{Block, Turned, Loops}}},
    {"burst", TwoMirrors, {{Block, Turned, Rays}}},
    {"whirl", QuarterTurn, {{Octagon, Turned, Vanes}}},
    {"wreath", HalfTurn, {{Ring, Turned, Loops}}},
    {"heart", Mirror, {{Heart, Turned, Mixed}}},
    {"moth", Mirror, {{Butterfly, Turned, Mixed}}},
    {"jewel", Mirror, {{Core, Turned, Mixed}, {Block, Upright, Loops}}},
    {"arrow", Mirror, {{Arrow, Turned, Mixed}}},
    {"clover", TwoMirrors, {{Clover, Upright, Mixed}}},
    {"belt", Mirror, {{Belt, Upright, Mixed}, {Block, Turned, Mixed}}},
    {"feather", Mirror, {{Spine, Upright, Mixed}, {Block, Turned, Mixed}}},
    {"sandwich", Mirror, {{Rails, Upright, Mixed}, {Block, Turned, Herringbone}}},
};

/// `box` and its images, all about the origin.
std::vector<Box> Images(const Box& box, Symmetry symmetry) {
    const auto scaled = [&](float x, float y) {
        return Box{box.center * Vector2(x, y), box.heading * Vector2(x, y), box.width, box.length};
    };
    const auto turned = [&](float sign) {
        return Box{RightOf(box.center) * sign, RightOf(box.heading) * sign, box.width, box.length};
    };
    switch (symmetry) {
    case Mirror: return {box, scaled(-1, 1)};
    case TwoMirrors: return {box, scaled(-1, 1), scaled(1, -1), scaled(-1, -1)};
    case HalfTurn: return {box, scaled(-1, -1)};
    case QuarterTurn: return {box, scaled(-1, -1), turned(1), turned(-1)};
    case None: break;
    }
    return {box};
}

/// Fills the free cells of one layer with cars.
class Loom {
public:
    Loom(const Layer& layer, const Plot& plot, Vector2 shift)
        : weave(layer.weave), origin(plot.area.center), scale(plot.carScale), shift(shift),
          uAxis(layer.grid == Turned ? Vector2(kDiagonal) : Vector2(1, 0)), vAxis(-RightOf(uAxis)) {
        const Vector2 half = Vector2(plot.area.width, plot.area.length) / 2.f;
        // The corner of a turned cell may stick out a little: few cars reach into it.
        const float inset = (layer.grid == Turned ? 0.62f : 0.48f) * kCell * scale;
        for (int u = -kGridReach; u <= kGridReach; ++u)
            for (int v = -kGridReach; v <= kGridReach; ++v) {
                const Vector2 at = Place({u, v});
                const Box ground{origin + at, uAxis, Art::kCarWidth * scale, Art::kCarWidth * scale};
                if (abs(at.x) + inset > half.x || abs(at.y) + inset > half.y) continue;
                if (!layer.outline(at.x / half.x, at.y / half.y)) continue;
                const auto inTheWay = [&](const Box& box) {
                    return box.Overlaps(ground.Grown(kLeastGap * scale));
                };
                if (std::ranges::none_of(plot.taken, inTheWay)) free.push_back({u, v});
            }
        // Outermost cells first, which gives Fill its way inwards; a stable sort keeps cells at
        // equal distances in the same order on each run.
        std::ranges::stable_sort(free, {}, [&](Cell cell) { return -glm::length(Place(cell)); });
    }

    /// Works from the rim inwards, so that the outline stays crisp; then plugs what gaps it can.
    void Fill(Symmetry symmetry, Dice& dice) {
        for (const bool plugging : {false, true})
            for (const Cell cell : std::vector(free)) {
                // The loop walks a copy, because Claim replaces `free`; cells taken since then are
                // skipped.
                if (!IsFree(cell)) continue;
                const bool alongU = weave(cell, Vector2(cell.u, cell.v) + shift, dice);
                const bool keepsToPairs = weave == Herringbone || weave == Basket;
                // The wish is a size, of which 2 covers three cells. Weaves not kept to pairs wish
                // for it 20 times in 100, for size 1 44 times and for size 0 36 times.
                const int wish = keepsToPairs        ? int(dice.Chance(0.85f))
                                 : dice.Chance(0.2f) ? 2
                                                     : int(dice.Chance(0.55f));
                // The wish is tried first, then its alternatives; once a car is down the cell is
                // no longer free and the remaining tries do nothing.
                for (const bool axis : {alongU, !alongU})
                    for (const int size : {wish, wish == 2 ? 1 : 2})
                        if (IsFree(cell) && (plugging || axis == alongU || weave == Mixed))
                            Cover(cell, axis, size, symmetry, plugging, dice);
            }
    }

    /// Where a tunnel could stand: on the last cell of a row, with its car on the two cells further in.
    std::vector<Box> TunnelSites() const {
        std::vector<Box> sites;
        for (const Cell cell : free)
            for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
                const auto along = [&](int n) { return Cell{cell.u + n * step.u, cell.v + n * step.v}; };
                const Vector2 heading = uAxis * float(step.u) + vAxis * float(step.v);
                if (IsFree(along(-1)) || !IsFree(along(1)) || !IsFree(along(2))) continue;
                if (glm::dot(heading, Place(along(2))) >= 0) continue;
                const Vector2 car = origin + (Place(along(1)) + Place(along(2))) / 2.f;
                // Where the car would be if the tunnel stood at the origin. If that is (0, 2) and
                // the car belongs at (0, 1), the tunnel goes to (0, -1).
                const Vector2 mouth = AtMouth(TunnelBody({}, heading), kLongestInTunnel, scale).body.center;
                sites.push_back(TunnelBody(car - mouth, heading));
            }
        return sites;
    }

    /// Cells left bare, and cars that break the design.
    int Flaws() const { return 3 * int(free.size()) + plugs; }
    const std::vector<Bay>& Bays() const { return bays; }

private:
    // Measured from the plot's centre, in world units: at scale 1, cell 1 with a shift of 0.5 lies
    // 2.25 along its axis.
    Vector2 Place(Cell cell) const {
        return (uAxis * (float(cell.u) + shift.x) + vAxis * (float(cell.v) + shift.y)) * (kCell * scale);
    }

    bool IsFree(Cell cell) const { return std::ranges::count(free, cell) > 0; }

    // The inverse of Place, for points one cell apart along the body and centred on its middle.
    // The list is sorted so that a body and its half-turned twin on the same ground compare equal.
    std::vector<Cell> CellsUnder(const Box& body, int count) const {
        std::vector<Cell> cells;
        for (int i = 0; i < count; ++i) {
            const Vector2 at =
                body.center / (kCell * scale) + body.heading * (float(i) - float(count - 1) / 2);
            cells.push_back({int(std::lround(glm::dot(at, uAxis) - shift.x)),
                             int(std::lround(glm::dot(at, vAxis) - shift.y))});
        }
        std::ranges::sort(cells);
        return cells;
    }

    void Cover(Cell cell, bool alongU, int size, Symmetry symmetry, bool plugging, Dice& dice) {
        const int count = kCellsOf[size];
        const Vector2 axis = alongU ? uAxis : vAxis;
        int first = dice.Below(count);
        // Puts the car on the two cells that the weave gave the same direction. Along u, an even
        // difference starts the pair and an odd one ends it; along v the difference falls as v
        // grows, hence the flip.
        if (weave == Herringbone && !plugging) first = ((cell.u - cell.v) & 1) ^ int(!alongU);
        // Even cells begin a pair, so that the car stays within its block.
        if (weave == Basket && !plugging) first = (alongU ? cell.u : cell.v) & 1;
        for (int i = 0; i < count; ++i) {
            // Slides the car until it fits: for three cells starting at 0 the offsets are 1, 0 and
            // -1.
            const float offset = float(count - 1) / 2 - float((first + i) % count);
            const Box body{Place(cell) + axis * (offset * kCell * scale), axis, Art::kCarWidth * scale,
                           Art::CarLength(Art::CarSize(size)) * scale};
            if (Claim(Images(body, symmetry), size, plugging)) return;
        }
    }

    /// Takes the first body and its images. While plugging, an image that does not fit is left out.
    bool Claim(const std::vector<Box>& bodies, int size, bool plugging) {
        std::map<std::vector<Cell>, Box> claims;
        // Work goes on in a copy, so a refused claim leaves the loom as it was.
        std::vector<Cell> left = free;
        for (const Box& body : bodies) {
            const std::vector<Cell> cells = CellsUnder(body, kCellsOf[size]);
            // A car on a mirror line can be its own image and must count once.
            if (claims.contains(cells)) continue;
            if (std::ranges::all_of(cells, [&](Cell cell) { return std::ranges::count(left, cell) > 0; })) {
                // Taken at once, so that an image overlapping an earlier body finds its cells
                // gone.
                std::erase_if(left, [&](Cell cell) { return std::ranges::count(cells, cell) > 0; });
                claims.emplace(cells, body);
            } else if (!plugging || claims.empty()) {
                return false;
            }
        }
        free = std::move(left);
        if (plugging) plugs += int(claims.size());
        for (auto [cells, body] : claims) {
            body.center += origin;
            bays.push_back({body, CarType(size)});
        }
        return true;
    }

    Weave weave;
    Vector2 origin;
    float scale;
    Vector2 shift; ///< Of the grid against the plot's centre, in cells.
    Vector2 uAxis;
    Vector2 vAxis;
    std::vector<Cell> free;
    std::vector<Bay> bays;
    // Weighs 1 in Flaws against 3 for a bare cell: a car that plugs two cells saves 6 and costs 1.
    int plugs = 0;
};

/// An upright grid is shifted so that whole cells fill the plot. A turned one keeps its symmetry either way.
Vector2 GridShift(Grid grid, const Plot& plot, Dice& dice) {
    if (grid == Turned) return Vector2(dice.Chance(0.5f) ? 0.5f : 0.f);
    const auto shift = [&](float span) {
        // An odd count puts a cell on the centre line, an even one a border. At scale 1 a span of
        // 7.8 holds 5.2 cells, so 5 and no shift; 9.8 holds 6.5, so 6 and half a cell. The 0.04
        // lets a span that just misses a whole number count as whole.
        return int(span / (kCell * plot.carScale) + 0.04f) % 2 ? 0.f : 0.5f;
    };
    return {shift(plot.area.width), shift(plot.area.length)};
}

/// Picks sites that mirror each other where it can, and takes their ground.
std::vector<Box> PlaceTunnels(std::vector<Box> sites, int count, Symmetry symmetry, Plot& plot, Dice& dice) {
    std::vector<Box> tunnels;
    const auto place = [&](const Box& site) {
        const Footprint car = AtMouth(site, kLongestInTunnel, plot.carScale);
        const auto isUnder = [&](const Box& box) { return box.Overlaps(site) || box.Overlaps(car.body); };
        const auto crosses = [&](const Box& other) {
            return car.WayOut().Overlaps(other) ||
                   AtMouth(other, kLongestInTunnel, plot.carScale).WayOut().Overlaps(site);
        };
        if (std::ssize(tunnels) == count || std::ranges::any_of(plot.taken, isUnder) ||
            std::ranges::any_of(tunnels, crosses))
            return false;
        tunnels.push_back(site);
        // This is the caller's plot, so the loom built next keeps off the tunnels and the cars at
        // their mouths.
        plot.taken.insert(plot.taken.end(), {site, car.body});
        return true;
    };
    dice.Shuffle(sites);
    for (Box site : sites) {
        if (!place(site)) continue;
        // Images turn about the origin, so the plot's centre is taken off here and added again
        // below.
        site.center -= plot.area.center;
        for (const Box& image : Images(site, symmetry))
            for (const Box& twin : sites)
                if (glm::distance(twin.center, image.center + plot.area.center) < 0.01f) place(twin);
    }
    return tunnels;
}

} // namespace

const Pattern& PatternNamed(std::string_view name) {
    const auto found = std::ranges::find(kPatterns, name, &Pattern::name);
    if (found == std::end(kPatterns)) throw std::invalid_argument("There is no pattern " + std::string(name));
    return *found;
}

Layout Pack(const Pattern& pattern, const Plot& plot, int tunnels, Dice& dice) {
    Layout layout;
    Plot rest = plot;
    for (const Layer& layer : pattern.layers) {
        const Vector2 shift = GridShift(layer.grid, plot, dice);
        // A grid that is shifted one way only does not map onto itself under a quarter turn.
        const Symmetry symmetry =
            pattern.symmetry == QuarterTurn && shift.x != shift.y ? HalfTurn : pattern.symmetry;
        // Tunnels wait for the last layer, when the other layers' cars are already on taken
        // ground. This changes `rest`, so it must come before the loom below.
        if (&layer == &pattern.layers.back())
            layout.tunnels =
                PlaceTunnels(Loom(layer, rest, shift).TunnelSites(), tunnels, symmetry, rest, dice);
        const Loom empty(layer, rest, shift);
        // Starts bare, so that twelve fillings compete and the first with the fewest flaws is
        // kept.
        Loom best = empty;
        for (int i = 0; i < kWeavesTried; ++i) {
            Loom loom = empty;
            loom.Fill(symmetry, dice);
            if (loom.Flaws() < best.Flaws()) best = std::move(loom);
        }
        for (const Bay& bay : best.Bays()) {
            layout.bays.push_back(bay);
            rest.taken.push_back(bay.body);
        }
    }
    return layout;
}

} // namespace Tovrin::Parkora::Levels
