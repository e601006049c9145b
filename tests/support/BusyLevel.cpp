/*
 * Builds a crowded level out of models alone, for looking at or measuring the drawing.
 * ShowBusyLevel lays out the stage, camera, car park, queue and props, and FillSlots adds the
 * parked cars with their seated passengers. Positions, sizes and paints all follow from loop
 * counters, so the same count of cars gives the same scene.
 */
#include "support/BusyLevel.h"

#include "art/Cars.h"
#include "art/Effects.h"
#include "art/Passenger.h"
#include "art/Props.h"
#include "art/Stages.h"
#include "engine/render/Camera.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Art;

// Returns the node it was given, so that placing can be chained with adding components.
Node& Put(Node& node, Vector3 position, float yaw = 0, float scale = 1) {
    node.SetLocalPosition(position);
    node.SetLocalEuler({0, yaw, 0});
    node.SetLocalScale(scale);
    return node;
}

Node& Passenger(Node& parent, int paint, const char* state) {
    Node& node = parent.AddChild("Passenger");
    const PassengerModel model = AddPassenger(node);
    model.skin.FirstMaterial().mainTexture = PaintTexture(paint);
    model.animator.Play(state);
    return node;
}

void FillSlots(Node& stage) {
    for (int i = 0; i < 7; ++i) {
        // Slot 0 is the priority one and slot 6 the locked one, which gets no car.
        const SlotLook look = i == 0 ? SlotLook::Priority : i == 6 ? SlotLook::Locked : SlotLook::Open;
        Node& slot = AddModel(stage, "Slot", SlotMesh(look), Shader::Decal).Owner();
        Put(slot, {-6.45f + 2.12f * float(i), 0, 13.6f}, 160);
        if (look == SlotLook::Locked) continue;

        const auto size = CarSize(2 - i % 3);
        AddModel(slot, "Car", OpenCarMesh(size)).LastMaterial().mainTexture = PaintTexture(i);
        AddShadow(slot, CarShadowMesh(size));
        // Leaves i % 4 seats free: slot 0 is full and slot 3 has three empty seats.
        for (int seat = 0; seat < CarSeatCount(size) - i % 4; ++seat)
            Put(Passenger(slot, i, "Sit"), CarSeatPoints(size)[seat]);
    }
}

} // namespace

void ShowBusyLevel(int lotCars) {
    Node& stage = AddLevelStage(Node::Create("Level"));
    const View view = LevelView();
    auto& camera = stage.AddChild("Camera", view.position).Add<Camera>();
    camera.Owner().SetLocalEuler(view.euler);
    camera.SetBackground(view.background);
    camera.SetOrthographicSize(14.41f);

    for (int i = 0; i < lotCars; ++i) {
        // Nine cars to a row and five rows make 45 places. Car 45 would be back in row 0, on the
        // place of car 0.
        const int row = i / 9 % 5;
        const auto size = CarSize(row == 2 ? 0 : i % 3);
        const Vector3 place(-5.6f + 1.4f * float(i % 9), 0, 6.1f - 3 * float(row));
        // Since 4 and 9 share no factor, the nine cars of a row get nine different paints. Row 2
        // is turned by a further 60 degrees, so car 19 stands at 180 + 60 = 240.
        Node& car = Put(AddCar(stage, size, i * 4 % 9), place, float(i % 2 * 180 + (row == 2) * 60), 0.75f);
        if (i % 12 == 0) car.AddChild("Smoke", CarExhaustPoint(size)).Add<ParticleSystem>(SmokeEffect());
    }
    FillSlots(stage);
    for (int i = 0; i < 20; ++i) {
        // The queue turns a corner: twelve passengers along x, then eight along z. They change
        // paint after every third.
        const Vector3 place = i < 12 ? Vector3(-3.4f + 0.66f * float(i), 0, 17.4f)
                                     : Vector3(4.5f, 0, 17.4f + 0.62f * float(i - 12));
        Put(Passenger(stage, i / 3, "Run"), place, i < 12 ? -90 : 180, 1.2f);
    }
    Put(AddModel(stage, "Tunnel", TunnelMesh()).Owner(), {4, 0, -9});
    Put(AddModel(stage, "Key", KeyMesh()).Owner(), {0, 2, -9}).Add<ParticleSystem>(GlowEffect());
    Put(AddPlane(stage), {-4, 3, -12}, 30);
}

} // namespace Testing
