/*
 * Builds the closed body, the open body and the roof arrow of each car from one row of
 * proportions, and answers where the seats, roof, bonnet and exhaust lie. The make functions draw
 * through a MeshBuilder, whose part, paint and placement stay set until changed, so the order of
 * their calls matters. Cached keeps each result under its kind and size.
 */
#include "art/Cars.h"

#include "art/Palette.h"

namespace Art {

using namespace Engine;

namespace {

// These are the indices of the mesh's parts. Paint has to stay last, because AddCar puts the
// colour's texture on the last material.
enum Part { kTrim, kGlass, kPaint };

struct Shape {
    float length;
    int rows;
    /// What the cabin leaves free in front and behind.
    float bonnet;
    float boot;

    float Half() const { return length / 2; }
    // The small car's cabin reaches (2.2 - 0.42 - 0.12) / 2 = 0.83 to each side of its middle at
    // 0.15, so it runs from -0.68 to 0.98 in z.
    float CabinHalf() const { return (length - bonnet - boot) / 2; }
    float CabinMiddle() const { return (bonnet - boot) / 2; }
};

// Indexed by CarSize, so the entries follow the order of that enum.
constexpr Shape kShapes[] = {{2.2f, 2, 0.42f, 0.12f}, {2.9f, 3, 0.38f, 0.07f}, {4.0f, 5, 0.1f, 0.07f}};

constexpr float kSide = 0.62f;
constexpr float kWaist = 0.72f;
constexpr float kEaves = 1.07f;
constexpr float kOpenBonnet = 0.62f;
constexpr float kOpenBoot = 0.14f;
constexpr float kFloor = 0.5f;
constexpr float kWheelRadius = 0.26f;
constexpr Color kRubber = Rgb(0x252a44);

const Shape& ShapeOf(CarSize size) {
    return kShapes[int(size)];
}

// The kind has to differ for each make function: once a name such as "OpenCar2" is stored for the
// run, make is not called for it again.
MeshPtr Cached(const char* kind, CarSize size, void (*make)(MeshBuilder&, const Shape&)) {
    return CachedMesh(kind + std::to_string(int(size)),
                      [&](MeshBuilder& mesh) { make(mesh, ShapeOf(size)); });
}

/// The hull's outer wall, from the sill up to the waist.
std::vector<Ring> Hull(const Shape& shape) {
    const Vector2 half(kSide, shape.Half() - 0.02f);
    return {{0.16f, half - 0.03f, 0.27f, -20, Grey(0.8f)},
            {kWaist - 0.13f, half, 0.3f, 15},
            {kWaist, half - 0.08f, 0.24f, 80}};
}

// The outermost points here set the car's width and length: the hub plate lies at 0.64 + 0.01 =
// 0.65, half of kCarWidth, and the bumper's half depth of 0.08 makes up for its inset of 0.08.
// Part, paint and placement are left changed, so both bodies call this last.
void AddWheelsAndLights(MeshBuilder& mesh, const Shape& shape) {
    mesh.Part(kTrim);
    for (const float side : {-1.f, 1.f}) {
        for (const float end : {-1.f, 1.f}) {
            const Vector3 axle(side * (kCarWidth / 2 - 0.01f), kWheelRadius, end * (shape.Half() - 0.58f));
            mesh.Paint(kRubber).At(axle, {0, 0, -90 * side});
            mesh.Loft({Circle(-0.14f, kWheelRadius, 0), Circle(0, kWheelRadius, 50)}, 2);
            mesh.Paint(Grey(1))
                .At(axle + kRight * side * 0.01f, {0, 0, -90 * side})
                .Plate(Vector2(0.24f), 0.12f);

            mesh.Paint(end < 0 ? Rgb(0xfffbd0) : Rgb(0xff5a4e));
            mesh.At({side * 0.3f, 0.49f, end * (shape.Half() - 0.005f)}, {90 * end, 0, 0}, {1.2f, 1, 1});
            mesh.Loft({Circle(0, 0.115f, 75)}, 2);
        }
        mesh.Paint(Rgb(0xf2f5ff)).At({0, 0.16f, side * (shape.Half() - 0.08f)});
        mesh.Loft({{0, {0.46f, 0.08f}, 0.06f, 0}, {0.14f, {0.46f, 0.08f}, 0.06f, 50}}, 1);
    }
}

void AddPillars(MeshBuilder& mesh, const Shape& shape, Vector2 foot, Vector2 head) {
    constexpr float kProud = 0.012f;
    constexpr float kHalfWidth = 0.055f;
    for (const float side : {-1.f, 1.f}) {
        const float low = side * (foot.x + kProud);
        const float high = side * (head.x + kProud);
        for (int i = 0; i <= shape.rows; ++i) {
            // Spaces rows + 1 pillars evenly from end to end; the small car's three stand at
            // -0.55, 0 and 0.55.
            const float z = (head.y - 0.2f) * (2 * float(i) / float(shape.rows) - 1);
            mesh.Face({{low, kWaist, z - kHalfWidth},
                       {high, kEaves, z - kHalfWidth},
                       {high, kEaves, z + kHalfWidth},
                       {low, kWaist, z + kHalfWidth}},
                      kRight * side);
        }
    }
}

void MakeClosed(MeshBuilder& mesh, const Shape& shape) {
    mesh.Part(kPaint).Loft(Hull(shape), 3);

    const Vector2 foot(kSide - 0.07f, shape.CabinHalf());
    const Vector2 head = foot - Vector2(0.03f, 0.08f);
    // Roof, pillars and glass all share this placement.
    mesh.At({0, 0, shape.CabinMiddle()});
    mesh.Loft({{kEaves - 0.03f, head + 0.03f, 0.23f, 0, Grey(0.92f)},
               {kCarHeight - 0.07f, head, 0.21f, 45},
               {kCarHeight, head - 0.11f, 0.12f, 90}},
              3);
    AddPillars(mesh, shape, foot, head);
    // Needs no cap, since the roof's lowest ring starts 0.03 below the top edge of the glass and
    // is 0.03 wider on each side.
    mesh.Part(kGlass).Loft(
        {{kWaist, foot, 0.22f, 25, Rgb(0x4f9be0)}, {kEaves, head, 0.2f, 25, Rgb(0x1d2c66)}}, 2, false);
    AddWheelsAndLights(mesh, shape);
}

std::vector<Vector3> SeatPoints(const Shape& shape) {
    constexpr float kFeet = 0.4f;
    // For the small car the pitch is (2.2 - 0.62 - 0.14) / 2 = 0.72, which puts the rows at z =
    // -0.156 and 0.564.
    const float pitch = (shape.length - kOpenBonnet - kOpenBoot) / float(shape.rows);
    std::vector<Vector3> points;
    for (int row = 0; row < shape.rows; ++row)
        for (const float x : {-0.255f, 0.255f})
            points.emplace_back(x, kFeet, kOpenBonnet - shape.Half() + pitch * (float(row) + 0.45f));
    return points;
}

void MakeOpen(MeshBuilder& mesh, const Shape& shape) {
    std::vector<Ring> tub = Hull(shape);
    const Vector2 inside = tub.back().half - 0.03f;
    // Past the waist the rings turn in and down, so the cap of the last one becomes the floor. A
    // tilt above 90 makes their normals lean inwards.
    tub.push_back({kWaist - 0.02f, inside, 0.21f, 130});
    tub.push_back({kFloor, inside, 0.21f, 110, Grey(0.62f)});
    mesh.Part(kPaint).Loft(tub, 3);
    mesh.At({0, kFloor, kOpenBonnet / 2 + 0.02f - shape.Half()})
        .Box({1.12f, 0.28f, kOpenBonnet - 0.08f}, 0.2f);

    const Vector3 screen(0, kWaist + 0.19f, kOpenBonnet - 0.04f - shape.Half());
    // A plate has one face, so the windscreen is two of them back to back, 180 degrees apart.
    for (const float pitch : {-70.f, 110.f}) {
        const Vector3 facing = Euler(pitch, 0, 0) * kUp;
        mesh.Part(kTrim).Paint(kWhite).At(screen, {pitch, 0, 0}).Plate({1.1f, 0.42f}, 0.12f);
        mesh.Part(kGlass)
            .Paint(kGlassColor)
            .At(screen + facing * 0.02f, {pitch, 0, 0})
            .Plate({0.98f, 0.3f}, 0.08f);
    }

    mesh.Part(kTrim);
    for (const Vector3& seat : SeatPoints(shape)) {
        mesh.Paint(Palette::kCream).At({seat.x, kFloor, seat.z - 0.02f});
        mesh.Loft({{0, {0.22f, 0.2f}, 0.07f, 20}, {0.18f, {0.2f, 0.18f}, 0.06f, 85}}, 1);
        mesh.Paint(Rgb(0xfbe7b6)).At({seat.x, kFloor, seat.z + 0.2f});
        mesh.Loft({{0, {0.22f, 0.07f}, 0.05f, 10}, {0.33f, {0.2f, 0.05f}, 0.04f, 70}}, 1);
    }
    AddWheelsAndLights(mesh, shape);
}

void MakeArrow(MeshBuilder& mesh, const Shape& shape) {
    constexpr float kBarb = 0.35f;
    constexpr float kHead = 0.5f;
    constexpr float kShaft = 0.125f;
    const float reach = std::min(shape.CabinHalf() - 0.24f, 1.15f);
    const auto layer = [&](Color color, float lift, float grow) {
        const float neck = kHead - reach + grow;
        const float shaft = kShaft + grow;
        // The factors 1.92 and 1.74 keep the navy border equally wide along the slanted edges: the
        // tip moves by sqrt(0.35 * 0.35 + 0.5 * 0.5) / 0.35 = 1.74 times grow, and the barb by (1
        // + 1.74) * 0.35 / 0.5 = 1.92 times. Both have to be worked out again if kBarb or kHead
        // changes.
        const float barb = kBarb + grow * 1.92f;
        mesh.Paint(color).At({0, kCarHeight + lift, shape.CabinMiddle() + 0.03f});
        mesh.Fan({{0, -reach - grow * 1.74f}, {barb, neck}, {-barb, neck}});
        mesh.Fan({{-shaft, neck}, {shaft, neck}, {shaft, reach + grow}, {-shaft, reach + grow}});
    };
    layer(Palette::kNavy, 0.01f, 0.055f);
    layer(kWhite, 0.022f, 0);
}

} // namespace

float CarLength(CarSize size) {
    return ShapeOf(size).length;
}

int CarSeatCount(CarSize size) {
    return ShapeOf(size).rows * 2;
}

MeshPtr ClosedCarMesh(CarSize size) {
    return Cached("ClosedCar", size, MakeClosed);
}

MeshPtr OpenCarMesh(CarSize size) {
    return Cached("OpenCar", size, MakeOpen);
}

MeshPtr CarArrowMesh(CarSize size) {
    return Cached("CarArrow", size, MakeArrow);
}

MeshPtr CarShadowMesh(CarSize size) {
    return ShadowMesh({kCarWidth + 0.2f, CarLength(size) + 0.16f}, 0.4f);
}

std::vector<Vector3> CarSeatPoints(CarSize size) {
    return SeatPoints(ShapeOf(size));
}

Vector3 CarRoofPoint(CarSize size) {
    return {0, kCarHeight, ShapeOf(size).CabinMiddle()};
}

Vector3 CarBonnetPoint(CarSize size) {
    // The height is the top of the open body's bonnet box: 0.72 + 0.06 = 0.5 + 0.28.
    return {0, kWaist + 0.06f, kOpenBonnet / 2 - ShapeOf(size).Half()};
}

Vector3 CarExhaustPoint(CarSize size) {
    return {0, 0.3f, ShapeOf(size).Half()};
}

Node& AddCar(Node& parent, CarSize size, int paint) {
    MeshRenderer& body = AddModel(parent, "Car", ClosedCarMesh(size));
    body.LastMaterial().mainTexture = PaintTexture(paint);
    AddModel(body.Owner(), "Arrow", CarArrowMesh(size));
    AddShadow(body.Owner(), CarShadowMesh(size));
    return body.Owner();
}

} // namespace Art
