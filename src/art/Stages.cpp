/*
 * Lays out two fixed backdrops, the level's car park and the home screen's town, and the views
 * that frame them. Both stages queue their ground, buildings and plants on a `Scenery`, which
 * `AddTo` turns into a node under the parent. The home map then gains a camera, moving cars, a
 * clock with two hands and spots for passengers as children of that node. Ground that is left
 * undrawn shows the view's background, so the colour in a view and the gaps in its stage belong
 * together. Map positions are written as x and z pairs.
 */
#include "art/Stages.h"

#include "art/Cars.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace Art {

using namespace Engine;

namespace {

constexpr Vector3 kPitch{50, 0, 0};
constexpr float kCameraDistance = 60;
constexpr Color kLot = Rgb(0xc3cce6);
constexpr Color kAsphalt = Rgb(0x929dc2);
constexpr Color kCoral = Rgb(0xff7a66);
constexpr Color kSand = Rgb(0xffe2ae);

// Steps back 60 units from `target` along the tilted forward direction, so that the target lies in
// the middle of the view.
View ViewOf(Vector3 target, Color background) {
    return {target - Euler(kPitch) * kForward * kCameraDistance, kPitch, background};
}

/// Shows the same width of the map on every screen.
class MapCamera : public Camera {
    static constexpr float kHalfWidth = 8.1f;

    void Awake() override { Update(); }
    // Half the width times height over width gives half the height: a 1080 by 1920 screen gets 8.1
    // * 1920 / 1080 = 14.4. Running it on each update keeps the width right when the screen
    // changes size.
    void Update() override { SetOrthographicSize(kHalfWidth * Screen::Size().y / Screen::Size().x); }
};

/// Drives along x, and comes round again out of sight.
class Traffic : public Component {
public:
    explicit Traffic(float speed) : speed(speed) {}

private:
    static constexpr float kReach = 12;

    void Update() override {
        Vector3 position = Owner().LocalPosition();
        // Shifting by `kReach` before and after the modulo keeps x from -12 up to 12, well beyond
        // the 8.1 that the camera shows to either side. `glm::mod` rounds down, so leftward cars
        // wrap too: -12.1 becomes 11.9.
        position.x = glm::mod(position.x + speed * Time::Delta() + kReach, 2 * kReach) - kReach;
        Owner().SetLocalPosition(position);
    }

    float speed;
};

// Neighbouring strips share their edge values, here -10.6 with the verge, -8 between band and side
// lanes, and 8.5 with the road. Move both sides of an edge together, or the background shows
// through or the strips overlap.
void PaveCarPark(Scenery& scenery) {
    constexpr Vector2 kFrom{-6.95f, -7.8f};
    constexpr Vector2 kTo{6.95f, 8.05f};
    // Only the lanes around it: the lot itself is the background.
    scenery.Surround(kFrom, kTo, 0.8f, 0.09f, Rgb(0xe9edfb), 1);
    scenery.Surround(kFrom, kTo, 0.8f, 1, kAsphalt, 0);
    scenery.Ground({-12, -8}, {kFrom.x - 0.3f, 8.5f}, kAsphalt, 0);
    scenery.Ground({kTo.x + 0.3f, -8}, {12, 8.5f}, kAsphalt, 0);
    scenery.Band(-10.6f, -8, kAsphalt);
}

void PlantVerge(Scenery& scenery) {
    scenery.Band(-10.9f, -10.6f, Scenery::kPaving);
    scenery.Band(-11.1f, -10.9f, Scenery::kKerb);
    scenery.Band(-22, -11.1f, Scenery::kGrass);
    for (const float side : {-1.f, 1.f}) {
        scenery.Bush({side * 7.1f, -12.4f}, 1.2f);
        scenery.Flowers({side * 6.2f, -13.8f}, kWhite);
    }
}

void BuildSquare(Scenery& scenery) {
    scenery.Band(16.1f, 16.3f, Rgb(0xcbb88d));
    scenery.Band(16.3f, 16.55f, Rgb(0xfffaec));
    scenery.Band(16.55f, 30, Scenery::kPaving);
    scenery.Flagstones({-9, 16.55f}, {9, 23});
    // The two lawns leave x from 2.6 to 6.3 open, a paved path to the house at x 4.5.
    scenery.Lawn({-12, 19.3f}, {2.6f, 30});
    scenery.Lawn({6.3f, 19.3f}, {12, 30});
    scenery.House({4.5f, 22.7f}, {4.6f, 3, 3}, kSand, kCoral);
    scenery.Tree({-7, 20.3f});
    scenery.Tree({0.7f, 21.6f}, 1.1f);
    scenery.Tree({7.7f, 20.4f}, 0.9f);
    scenery.Tree({-4, 23.4f}, 1.1f);
    scenery.Bush({-4.6f, 20.2f});
    scenery.Bush({-1.2f, 20.3f}, 0.9f);
    scenery.Flowers({-2.9f, 20.2f}, kWhite);
    scenery.Flowers({1.7f, 20.1f}, Palette::kPink);
    scenery.Bench({6.8f, 18.2f});
}

void BuildTown(Scenery& scenery) {
    scenery.Road(-7.4f, -3.8f);
    scenery.Crossing(0, -7.4f, -3.8f);
    scenery.Band(-3.8f, -3.55f, Scenery::kKerb);
    scenery.Band(-3.55f, 3.4f, Scenery::kPaving);
    scenery.Band(-8.5f, -7.4f, Scenery::kPaving);
    scenery.Band(-8.7f, -8.5f, Scenery::kKerb);
    scenery.Flagstones({-9, -3.55f}, {9, 3.4f});
    scenery.Lawn({-12, -2.2f}, {-6, 0.9f});
    scenery.Lawn({6, -2.2f}, {12, 0.9f});
    scenery.House({-4.5f, 2.4f}, {4, 3.3f, 3}, Rgb(0xffd0e4), Rgb(0xe8558f));
    scenery.House({4.5f, 2.4f}, {4, 3.1f, 3}, Rgb(0xcfe8ff), Rgb(0x4b93f0));
    scenery.Tower({0, 2.6f}, 3, 6.6f, kSand, kCoral);

    // Each entry is x, z and the size given to `Tree`, so the vector's y holds a map z.
    const Vector3 trees[] = {{-7.4f, -1, 1.1f},   {7.4f, -1, 1.1f},     {-7.2f, 6.8f, 1.25f},
                             {7.3f, 6.6f, 1.25f}, {-2.8f, 7, 1},        {3, 6.8f, 1},
                             {-6.8f, -13, 1.2f},  {6.9f, -12.2f, 1.2f}, {-6.6f, 19, 1.2f},
                             {6.2f, 19.6f, 1.1f}, {-6.2f, -20, 1.2f},   {6.6f, -19.4f, 1.1f}};
    for (const Vector3& tree : trees)
        scenery.Tree({tree.x, tree.y}, tree.z);
    for (const float side : {-1.f, 1.f}) {
        scenery.Lamp({side * 5.2f, -3});
        scenery.Bush({side * 7.3f, 2.6f}, 1.1f);
        scenery.Bush({side * 6.6f, -15.6f}, 1.2f);
        // Adding `side` to z staggers the pair, at 19 on the left and 21 on the right, so that the
        // two halves don't mirror exactly.
        scenery.Bush({side * 2.4f, 20 + side}, 1.1f);
        scenery.Flowers({side * 5.2f, -9.9f}, kWhite);
        scenery.Flowers({side * 7, 12.4f + side}, kWhite);
        scenery.Flowers({side * 3.6f, 16.6f - side}, Palette::kPink);
    }
}

/// A dial in the x-y plane that is read from +z, so that turning about z runs clockwise.
Node& AddClock(Node& parent) {
    // Parts are lifted along z in steps so that they don't fight for the same depth: rim 0, face
    // 0.02, hour marks 0.04, then the hour hand at 0.06 and the minute hand at 0.08.
    const MeshPtr dial = CachedMesh("Dial", [](MeshBuilder& mesh) {
        constexpr Vector3 kFacing{90, 0, 0};
        mesh.Paint(Palette::kNavy).At({}, kFacing).Plate(Vector2(2.1f), 1.05f, 8);
        mesh.Paint(kWhite).At({0, 0, 0.02f}, kFacing).Plate(Vector2(1.84f), 0.92f, 8);
        mesh.Paint(Palette::kMuted);
        for (int hour = 0; hour < 12; ++hour)
            mesh.At(Euler(0, 0, float(hour) * 30) * Vector3(0, 0.76f, 0.04f), kFacing)
                .Plate(Vector2(0.1f), 0.05f);
    });
    Node& clock = AddModel(parent, "Clock", dial, Shader::Unlit).Owner();
    // Goes with the tower that `BuildTown` puts at x 0, z 2.6; move them together. The half turn
    // below points the readable side to -z.
    clock.SetLocalPosition({0, 4.6f, 2.55f});
    clock.SetLocalEuler({0, 180, 0});
    // Stretched so that it looks round from above.
    clock.SetLocalScale({0.92f, 0.92f / std::cos(glm::radians(kPitch.x)), 1});
    return clock;
}

Node& AddHand(Node& clock, const char* name, float length, float lift, Color color) {
    // The plate is shifted so that the node's origin, about which the hand turns, lies 0.07 from
    // its lower end. A length of 0.78 thus reaches from -0.07 to 0.71, the inner edge of the hour
    // marks.
    const MeshPtr hand = CachedMesh(name, [&](MeshBuilder& mesh) {
        mesh.Paint(color).At({0, length / 2 - 0.07f, lift}, {90, 0, 0}).Plate({0.14f, length}, 0.069f);
    });
    return AddModel(clock, name, hand, Shader::Unlit).Owner();
}

void AddTraffic(Node& map, CarSize size, int paint, Vector2 start, float speed) {
    Node& car = AddCar(map, size, paint);
    car.SetLocalPosition({start.x, 0, start.y});
    // The sign of the speed picks the heading, so a car faces the way it drives.
    car.SetLocalEuler({0, speed > 0 ? -90 : 90, 0});
    car.SetLocalScale(1.1f);
    car.Add<Traffic>(speed);
}

} // namespace

View LevelView() {
    // The background must stay `kLot`, because `AddLevelStage` draws no ground for the lot itself.
    return ViewOf({0, 0, 4.2f}, kLot);
}

Node& AddLevelStage(Node& parent) {
    Scenery scenery;
    PlantVerge(scenery);
    PaveCarPark(scenery);
    scenery.Road(8.5f, 11);
    scenery.Band(11, 16.1f, Rgb(0x7f8ab3));
    BuildSquare(scenery);
    return scenery.AddTo(parent, "Stage");
}

HomeMap AddHomeMap(Node& parent) {
    Scenery scenery(5);
    BuildTown(scenery);
    Node& map = scenery.AddTo(parent, "Map");

    const View view = ViewOf({}, Scenery::kGrass);
    Node& camera = map.AddChild("Camera", view.position);
    camera.SetLocalEuler(view.euler);
    camera.Add<MapCamera>().SetBackground(view.background);

    AddTraffic(map, CarSize::Large, 0, {-4, -6.7f}, 2.4f);
    // These two share a lane and `Traffic` doesn't look out for other cars, so they need equal
    // speeds to keep their distance.
    AddTraffic(map, CarSize::Small, 2, {4, -4.9f}, -3.1f);
    AddTraffic(map, CarSize::Medium, 4, {-9, -4.9f}, -3.1f);

    Node& clock = AddClock(map);
    // Both hands are plain `Node&`, so swapping them would still compile. Keep the order of the
    // fields in `HomeMap`.
    HomeMap home{map, AddHand(clock, "MinuteHand", 0.78f, 0.08f, Palette::kRed),
                 AddHand(clock, "HourHand", 0.56f, 0.06f, Palette::kNavy)};
    // Four hours of 30 degrees each; with the minute hand left at 0, the clock reads four.
    home.hourHand.SetLocalEuler({0, 0, 120});

    // x, z and yaw.
    const Vector3 spots[] = {
        {-3.7f, -1.2f, 150}, {-2.5f, -0.6f, 205}, {0.4f, -2.2f, 180}, {2.8f, -0.2f, 155}, {3.9f, -1.1f, 215}};
    for (const Vector3& spot : spots) {
        Node& node = map.AddChild("Spot", {spot.x, 0, spot.y});
        node.SetLocalEuler({0, spot.z, 0});
        node.SetLocalScale(1.75f);
        home.passengerSpots.push_back(&node);
    }
    return home;
}

} // namespace Art
