/*
 * Composes a backdrop in two mesh builders, one for solid shapes and one for shadows. `Begin`
 * moves both to the place of a piece, and the shapes that follow are placed relative to it.
 * `Shadow`, `Opening` and `Roof` draw at whatever origin was set last, so they must follow the
 * `Begin` of their own piece, which `Walls` calls for buildings. Ground is stacked in thin layers
 * below y = 0, where its layer and not the order of calls decides what covers what. `AddTo`
 * finally turns both builders into nodes.
 */
#include "art/Scenery.h"

#include "art/Palette.h"

namespace Art {

using namespace Engine;

namespace {

constexpr float kHalfWidth = 12;
constexpr float kLayerStep = 0.015f;
constexpr int kTopLayer = 4;
constexpr Color kWood = Rgb(0xb0703f);
constexpr Vector3 kUpright{-90, 0, 0};

// Layer 4 lies at -0.015 and layer 0 at -0.075. The gaps keep flat shapes from flickering through
// each other, and all ground stays below y = 0.
Vector3 Level(int layer) {
    return kUp * float(layer - kTopLayer - 1) * kLayerStep;
}

} // namespace

void Scenery::Begin(Vector2 place, float scale) {
    // The second coordinate of a place is z. Both builders need the same origin and scale, or
    // shadows would part from what casts them.
    solid.Origin({place.x, 0, place.y}, 0, scale);
    shadows.Origin({place.x, 0, place.y}, 0, scale);
}

void Scenery::Shadow(Vector2 middle, Vector2 size, float radius) {
    // The grey scales only the alpha, from 0.3 to 0.21. At 0.01 the shadow clears the ground
    // layers.
    shadows.Paint(kShadowColor * Grey(1, 0.7f)).At({middle.x, 0.01f, middle.y}).Blot(size, radius, 0.16f, 3);
}

void Scenery::Ground(Vector2 from, Vector2 to, Color color, int layer, float radius) {
    // Moves the origin and sets the scale back to 1, so ground cannot be laid halfway through
    // another piece.
    Begin((from + to) / 2.f);
    solid.Paint(color).At(Level(layer)).Plate(to - from, radius, 5);
}

void Scenery::Surround(Vector2 from, Vector2 to, float radius, float width, Color color, int layer) {
    Begin((from + to) / 2.f);
    const Vector2 half = (to - from) / 2.f;
    // Two rings at one height make a flat border. The outer radius grows by the width to keep it
    // even around the corners, and without a cap the middle stays open.
    solid.Paint(color)
        .At(Level(layer))
        .Loft({{0, half + width, radius + width, 90}, {0, half, radius, 90}}, 6, false);
}

void Scenery::Band(float fromZ, float toZ, Color color, int layer) {
    Ground({-kHalfWidth, fromZ}, {kHalfWidth, toZ}, color, layer);
}

void Scenery::Road(float fromZ, float toZ) {
    const float middle = (fromZ + toZ) / 2;
    Band(fromZ, toZ, Rgb(0x68729b), 1);
    // Thirteen dashes, 0.9 long with gaps of 0.8, centred from x = -10.2 to 10.2.
    for (int i = -6; i <= 6; ++i) {
        const float x = float(i) * 1.7f;
        Ground({x - 0.45f, middle - 0.07f}, {x + 0.45f, middle + 0.07f}, Rgb(0xf4f6ff), 2);
    }
}

void Scenery::Crossing(float x, float fromZ, float toZ) {
    constexpr int kStripes = 5;
    const float pitch = (toZ - fromZ) / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        const float z = fromZ + pitch * (float(i) + 0.5f);
        // A stripe fills 0.56 of its pitch: over a depth of 5 the first runs from 0.22 to 0.78.
        // Layer 2 puts it over the road's layer 1.
        Ground({x - 1, z - pitch * 0.28f}, {x + 1, z + pitch * 0.28f}, Rgb(0xf4f6ff), 2, 0.06f);
    }
}

void Scenery::Flagstones(Vector2 from, Vector2 to) {
    constexpr float kStone = 0.9f;
    // The conversion drops fractions, so only whole stones are laid: an area of 4 by 2 takes 4
    // columns and 2 rows.
    const glm::ivec2 count((to - from) / kStone);
    for (int row = 0; row < count.y; ++row) {
        // Odd rows start one column later, which makes a chequered pattern.
        for (int column = row % 2; column < count.x; column += 2) {
            const Vector2 corner = from + Vector2(column, row) * kStone;
            Ground(corner, corner + kStone, Rgb(0xfaf0da), 1);
        }
    }
}

void Scenery::Lawn(Vector2 from, Vector2 to) {
    // The kerb's radius is the grass's 0.8 plus the 0.16 by which it sticks out, so its width is
    // even at the corners.
    Ground(from - 0.16f, to + 0.16f, kKerb, 2, 0.96f);
    Ground(from, to, kGrass, 3, 0.8f);
}

void Scenery::Tree(Vector2 place, float scale) {
    Begin(place, scale);
    Shadow({0.3f, 0.05f}, Vector2(1.9f), 0.95f);
    solid.Paint(kWood).Loft({Circle(0, 0.24f, 15), Circle(1.5f, 0.15f, 0, Grey(0.7f))}, 2, false);
    solid.Paint(Rgb(0x45b357)).At({-0.5f, 1.75f, -0.05f}).Ball(0.68f, detail);
    solid.At({0.52f, 1.8f, 0}).Ball(0.66f, detail);
    solid.Paint(Rgb(0x5cc962)).At({0, 2.3f, 0}).Ball(0.84f, detail);
}

void Scenery::Bush(Vector2 place, float scale) {
    Begin(place, scale);
    Shadow({0.15f, -0.05f}, {1.3f, 0.9f}, 0.45f);
    solid.Paint(Rgb(0x4fbd5c)).At({0.3f, 0.2f, 0}).Ball(0.36f, detail);
    solid.Paint(Rgb(0x66cf66)).At({-0.18f, 0.26f, 0}).Ball(0.46f, detail);
}

void Scenery::Flowers(Vector2 place, Color color) {
    Begin(place);
    for (const Vector3& spot :
         {Vector3(-0.3f, 0.1f, 0), Vector3(0.12f, 0.1f, 0.3f), Vector3(0.28f, 0.1f, -0.2f)}) {
        solid.Paint(color).At(spot).Plate(Vector2(0.3f), 0.15f);
        // Raised by 0.02 so that the petals do not hide the heart.
        solid.Paint(Palette::kGold).At(spot + kUp * 0.02f).Plate(Vector2(0.12f), 0.06f);
    }
}

void Scenery::Bench(Vector2 place) {
    Begin(place);
    Shadow({0.1f, 0}, {1.7f, 0.7f}, 0.2f);
    solid.Paint(Palette::kNavy);
    // The legs are 0.32 high and the seat starts at 0.3, so they end inside it.
    for (const float x : {-0.6f, 0.6f})
        solid.At({x, 0, 0}).Box({0.12f, 0.32f, 0.46f}, 0.04f, 1);
    solid.Paint(Rgb(0xe39a55)).At({0, 0.3f, 0}).Box({1.6f, 0.1f, 0.5f}, 0.06f, 1);
    solid.At({0, 0.5f, 0.26f}).Box({1.6f, 0.36f, 0.1f}, 0.04f, 1);
}

void Scenery::Lamp(Vector2 place) {
    Begin(place);
    Shadow({0.08f, 0}, Vector2(0.5f), 0.25f);
    // The lamp's ball reaches down to 1.98 and so swallows the top of the post at 2.1.
    solid.Paint(Rgb(0x47528a))
        .Loft({Circle(0, 0.17f, 30), Circle(0.3f, 0.07f, 10), Circle(2.1f, 0.06f, 0)}, 2);
    solid.Paint(Rgb(0xfff4b8)).At({0, 2.25f, 0}).Ball(0.27f);
}

void Scenery::Opening(Vector2 middle, Vector2 size, Color color) {
    // Upright plates face -z, so a more negative z is nearer to the viewer: the pane at -0.08
    // shows in front of its white frame.
    solid.Paint(kWhite).At({middle, -0.02f}, kUpright).Plate(size + Vector2(0.2f, 0.28f), 0.14f);
    solid.Paint(color).At({middle, -0.08f}, kUpright).Plate(size, 0.1f);
}

void Scenery::Walls(Vector2 place, Vector3 size, Color wall) {
    Begin(place);
    Shadow({0.3f, size.z / 2 - 0.1f}, {size.x + 0.6f, size.z + 0.5f}, 0.4f);
    // Leaning the normals up keeps a wall that faces the player bright.
    const Vector2 half(size.x / 2, size.z / 2);
    // Shifted back by half the depth, so that the front wall stands at z = 0, where `Opening`
    // expects it. The top stays open under the roof.
    solid.Paint(wall).At({0, 0, half.y}).Loft({{0, half, 0.15f, 25}, {size.y, half, 0.15f, 45}}, 2, false);
    Opening({0, 0.72f}, {0.8f, 1.3f}, kWood);
    solid.Paint(kKerb).At({0, 0, -0.2f}).Box({1.3f, 0.12f, 0.5f}, 0.1f);
}

// Stacks three sloping courses between the eaves and the ridge, in the origin that `Walls` has
// set.
void Scenery::Roof(Vector3 size, float ridgeHalf, float rise, Color color) {
    constexpr int kCourses = 3;
    const Vector2 eaves = Vector2(size.x, size.z) / 2.f + 0.22f;
    const Vector2 ridge(ridgeHalf, 0.12f);
    solid.Paint(color).At({0, size.y, size.z / 2});
    for (int i = 0; i < kCourses; ++i) {
        const float from = float(i) / kCourses;
        const float to = float(i + 1) / kCourses;
        // The extra 0.04 lets the lower edge of a course jut out over the one beneath, and the
        // 0.08 offsets make neighbours overlap by 0.16 in height.
        const Vector2 low = glm::mix(eaves, ridge, from) + 0.04f;
        solid.Loft({{rise * from - 0.08f, low, 0.14f, 0, Grey(0.8f)},
                    {rise * from + 0.08f, low, 0.14f, 50},
                    {rise * to + 0.08f, glm::mix(eaves, ridge, to), 0.1f, 55, Grey(0.84f)}},
                   2, i == kCourses - 1);
    }
}

void Scenery::House(Vector2 place, Vector3 size, Color wall, Color roof) {
    constexpr float kStorey = 1.45f;
    Walls(place, size, wall);
    // A height of 3 gives int(2.07) = 2 storeys. The middle column is left out on the ground,
    // where the door is.
    for (int storey = 0; storey < int(size.y / kStorey); ++storey)
        for (const int column : {-1, 0, 1})
            if (storey > 0 || column != 0)
                Opening({float(column) * size.x * 0.31f, 0.9f + kStorey * float(storey)}, {0.62f, 0.72f},
                        Rgb(0x6cc4ff));
    Roof(size, size.x / 2 - 0.8f, 1.4f, roof);
    solid.Paint(wall).At({size.x * 0.24f, size.y + 0.7f, size.z * 0.4f}).Box({0.5f, 1.15f, 0.5f}, 0.08f);
}

void Scenery::Tower(Vector2 place, float width, float height, Color wall, Color roof) {
    const Vector3 size(width, height, width * 0.8f);
    Walls(place, size, wall);
    for (const float side : {-1.f, 1.f})
        Opening({side * width * 0.22f, 2.35f}, {0.5f, 0.8f}, Rgb(0x6cc4ff));
    // A ridge half of 0.12 equals the fixed half in depth, so the roof ends in a small square, on
    // which the gold ball sits.
    Roof(size, 0.12f, 2.2f, roof);
    solid.Paint(Palette::kGold).At({0, height + 2.45f, size.z / 2}).Ball(0.24f);
}

Node& Scenery::AddTo(Node& parent, std::string name) const {
    Node& node = AddModel(parent, std::move(name), solid.Build()).Owner();
    // The shadows are a child of the solid node and so move with it.
    AddShadow(node, shadows.Build());
    return node;
}

} // namespace Art
