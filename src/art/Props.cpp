/*
 * Models the tunnel, the key, the plane and the paint of a parking slot out of simple builder
 * shapes. The meshes are cached by name, so asking again costs no new geometry. Within a mesh,
 * colour and placement carry over from shape to shape, so the order of the calls matters.
 * `AddPlane` also builds nodes: the propeller is a child of the plane, with a component that turns
 * it on each update.
 */
#include "art/Props.h"

#include "art/Palette.h"
#include "engine/time/Time.h"

namespace Art {

using namespace Engine;

namespace {

// Turns its node at a rate that does not depend on the frame rate: a frame of 1/60 s adds 25
// degrees.
class Propeller : public Component {
    static constexpr float kDegreesPerSecond = 1500;

    void Update() override {
        // Multiplying on the right turns about the node's own z axis. Normalizing keeps rounding
        // errors from piling up in the quaternion.
        Owner().SetLocalRotation(
            glm::normalize(Owner().LocalRotation() * Euler(0, 0, kDegreesPerSecond * Time::Delta())));
    }
};

void MakeTunnel(MeshBuilder& mesh) {
    const auto [width, height, depth] = std::tuple(kTunnelSize.x, kTunnelSize.y, kTunnelSize.z);
    mesh.Paint(Rgb(0x5d6aa8)).At({0, 0, 0.05f}).Box({width - 0.12f, height - 0.06f, depth - 0.1f}, 0.36f, 3);
    mesh.Paint(Rgb(0x3c467c)).At({0, height - 0.04f, 0.16f}).Plate({1.1f, 0.9f}, 0.25f, 3);
    // The frame is 0.38 deep and centred 0.19 behind this, so its front is flush with the mouth.
    // The dark plate lies 0.015 further out, or the frame would hide it.
    const float mouth = -depth / 2;
    mesh.Paint(Rgb(0xffc531)).At({0, 0, mouth + 0.19f}).Box({width, height, 0.38f}, 0.16f);
    mesh.Paint(Rgb(0x161b38))
        .At({0, 0.64f, mouth - 0.015f}, {-90, 0, 0})
        .Plate({width - 0.4f, 1.28f}, 0.22f, 3);
    mesh.Paint(Palette::kNavy);
    for (const float x : {-0.54f, -0.18f, 0.18f, 0.54f})
        mesh.At({x, height + 0.015f, mouth + 0.19f}).Fan({{0, -0.13f}, {0.13f, 0.1f}, {-0.13f, 0.1f}});
}

void MakeKey(MeshBuilder& mesh) {
    // Called twice: a wide, thin navy layer first, then a narrower, thicker gold one that stands
    // out of it and leaves a rim 0.055 wide as the outline.
    const auto layer = [&](Color color, float grow, float thickness) {
        mesh.Paint(color);
        // A loft or box here has no underside, so one half is made for each side of the key.
        for (const float pitch : {-90.f, 90.f}) {
            mesh.At({0, 0.4f, 0}, {pitch, 0, 0});
            // The rings climb the outer edge, cross the top and go down into the hole. With no
            // cap, the hole stays open.
            mesh.Loft({Circle(0, 0.36f + grow, 20), Circle(thickness, 0.3f + grow, 70),
                       Circle(thickness, 0.2f - grow, 110), Circle(0, 0.14f - grow, 160)},
                      3, false);
            const auto bar = [&](Vector2 middle, Vector2 size) {
                // The pitch lays the box's z size along the key's y axis, and its height becomes
                // the thickness.
                mesh.At({middle, 0}, {pitch, 0, 0})
                    .Box({size.x + 2 * grow, thickness, size.y + 2 * grow}, 0.07f, 1);
            };
            bar({0, -0.31f}, {0.19f, 0.86f});
            bar({0.18f, -0.64f}, {0.3f, 0.16f});
            bar({0.15f, -0.38f}, {0.24f, 0.16f});
        }
    };
    layer(Palette::kNavy, 0.055f, 0.02f);
    layer(Rgb(0xffe23e), 0, 0.1f);
}

void MakePlane(MeshBuilder& mesh) {
    constexpr float kAxis = 0.55f;
    const Color red = Rgb(0xf0483e);
    // Turns the loft's axis so that higher rings lie further towards -z: the first, at -2, is the
    // tail.
    mesh.At({0, kAxis, 0}, {-90, 0, 0});
    mesh.Loft({Circle(-2, 0, -90), Circle(-1.9f, 0.16f, -30), Circle(-0.4f, 0.5f, -8), Circle(0.5f, 0.56f, 0),
               Circle(1.1f, 0.52f, 10)},
              4, false);
    // Still in the placement of the hull, whose last ring this nose cone continues.
    mesh.Paint(red).Loft({Circle(1.1f, 0.54f, 5), Circle(1.45f, 0.44f, 40), Circle(1.6f, 0.15f, 85)}, 4);
    mesh.At({0, kAxis - 0.1f, -0.3f}).Box({4.6f, 0.18f, 1.15f}, 0.5f, 4);
    mesh.At({0, kAxis, 1.65f}).Box({1.9f, 0.12f, 0.62f}, 0.3f, 3);
    mesh.At({0, kAxis, 1.55f}, {20, 0, 0}).Box({0.16f, 0.9f, 0.55f}, 0.075f);
    mesh.Paint(Palette::kCream);
    for (const float side : {-1.f, 1.f})
        mesh.At({side * 1.55f, kAxis + 0.095f, -0.3f}).Plate({0.3f, 0.92f});
    mesh.Paint(Rgb(0x4db4ff)).At({0, kAxis + 0.42f, -0.3f}, {}, {1, 1, 1.6f}).Ball(0.36f);
}

void MakePropeller(MeshBuilder& mesh) {
    mesh.Paint(Palette::kGold).Ball(0.18f, 2);
    // A ball squashed to a blade, 0.9 to either side of the hub; the next line adds a second at
    // right angles.
    mesh.Paint(Palette::kNavy).At({}, {}, {1, 0.16f, 0.06f}).Ball(0.9f, 2);
    mesh.At({}, {0, 0, 90}, {1, 0.16f, 0.06f}).Ball(0.9f, 2);
}

} // namespace

MeshPtr TunnelMesh() {
    return CachedMesh("Tunnel", MakeTunnel);
}

MeshPtr KeyMesh() {
    return CachedMesh("Key", MakeKey);
}

Node& AddPlane(Node& parent) {
    Node& plane = AddModel(parent, "Plane", CachedMesh("Plane", MakePlane)).Owner();
    Node& propeller = AddModel(plane, "Propeller", CachedMesh("Propeller", MakePropeller)).Owner();
    // The height must equal `kAxis` in `MakePlane`. The nose ends at z = -1.6, so the hub sits
    // just in front.
    propeller.SetLocalPosition({0, 0.55f, -1.68f});
    propeller.Add<Propeller>();
    return plane;
}

MeshPtr SlotMesh(SlotLook look) {
    struct Paint {
        Color line;
        Color floor;
    };
    // In the order of `SlotLook`, whose value is the index.
    constexpr Paint kPaints[] = {{Grey(1, 0.95f), Grey(1, 0.12f)},
                                 {Grey(1, 0.4f), Rgb(0x26305a, 0.26f)},
                                 {Rgb(0xffe14d), Rgb(0xffe14d, 0.34f)}};
    const Paint paint = kPaints[int(look)];
    return CachedMesh("Slot" + std::to_string(int(look)), [&](MeshBuilder& mesh) {
        constexpr float kLine = 0.09f;
        constexpr float kRadius = 0.36f;
        // Taking the line's width off the radius too (0.36 - 0.09 = 0.27) keeps the line even
        // around the corners.
        const Ring inner{0, kSlotSize / 2.f - kLine, kRadius - kLine, 90};
        // The line stops where the floor begins. Were they to overlap, the translucent colours
        // would blend twice.
        mesh.Paint(paint.line).Loft({{0, kSlotSize / 2.f, kRadius, 90}, inner}, 4, false);
        mesh.Paint(paint.floor).Loft({inner}, 4);
    });
}

} // namespace Art
