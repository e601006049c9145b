/*
 * Builds a passenger from a body mesh and two pairs of hanging limbs, and moves it with pose
 * functions that turn a phase into joint angles. `AddPassenger` lists the nodes in the order of
 * `Joint`, since the poses index them by it. The limbs are children of the body, so what moves the
 * body carries them along.
 */
#include "art/Passenger.h"

namespace Art {

using namespace Engine;

namespace {

// Must match the order in which `AddPassenger` collects the nodes: the body, then the arms, then
// the legs, with the one at negative x first.
enum Joint { kBody, kLeftArm, kRightArm, kLeftLeg, kRightLeg };

constexpr float kHip = 0.3f;
constexpr float kShoulder = 0.62f;
constexpr float kHeadRadius = 0.235f;

void MakeBody(MeshBuilder& mesh) {
    mesh.At({}, {}, {1, 1, 0.85f});
    mesh.Loft({Circle(kHip - 0.05f, 0.16f, -30, Grey(0.85f)), Circle(0.46f, 0.19f, 10),
               Circle(0.7f, 0.11f, 50, Grey(0.8f))},
              2, false);
    // 1.12 - 0.235 = 0.885, which puts the top of the head at the passenger's full height.
    const Vector3 head(0, kPassengerHeight - kHeadRadius, 0);
    mesh.At(head).Ball(kHeadRadius);
    mesh.Paint(Grey(0.1f));
    for (const float side : {-1.f, 1.f}) {
        // Tips the up vector 72 degrees forwards, to 18 above the horizontal. The same turn places
        // the eye and tilts its plate, so it lies flat against the head.
        const Vector3 turn(72, side * 23, 0);
        mesh.At(head + Euler(turn) * kUp * kHeadRadius, turn).Plate({0.05f, 0.08f});
    }
}

/// Hangs from its joint.
MeshPtr LimbMesh(const char* name, float length, float radius, float shade) {
    // Cached by name alone, so limbs of different dimensions need different names. The top reaches
    // 0.04 above the joint, into the body.
    return CachedMesh(name, [=](MeshBuilder& mesh) {
        mesh.Paint(Grey(shade)).At({}, {0, 45, 0});
        mesh.Loft({Circle(-length, radius * 0.9f, -15), Circle(0.04f, radius, 35)}, 1, false);
    });
}

float Swing(float phase) {
    return std::sin(phase * 2 * kPi);
}

void SpreadArms(std::span<JointPose> joints, float degrees) {
    // The signs differ because the arms hang on opposite sides; both turn outwards for positive
    // degrees.
    joints[kLeftArm].euler.z = -degrees;
    joints[kRightArm].euler.z = degrees;
}

void Idle(float phase, std::span<JointPose> joints) {
    joints[kBody].offset.y = 0.012f * Swing(phase);
    SpreadArms(joints, 20);
}

void Run(float phase, std::span<JointPose> joints) {
    const float stride = 55 * Swing(phase);
    // The absolute value lifts the body twice in a cycle, once for each step.
    joints[kBody] = {{0, 0.08f * std::abs(Swing(phase)), 0}, {9, 0, 0}};
    // Each arm swings with the opposite leg.
    joints[kLeftLeg].euler.x = joints[kRightArm].euler.x = stride;
    joints[kRightLeg].euler.x = joints[kLeftArm].euler.x = -stride;
    SpreadArms(joints, 24);
}

void Wave(float phase, std::span<JointPose> joints) {
    joints[kBody].euler.z = 4 * Swing(phase);
    SpreadArms(joints, 20);
    // Replaces the angle that `SpreadArms` has just set, so it has to come after it. The arm moves
    // between 90 and 140 degrees.
    joints[kRightArm].euler.z = 115 + 25 * Swing(phase);
}

void Cheer(float phase, std::span<JointPose> joints) {
    // Half the phase gives a single arch: 0 at phase 0, 1 at 0.5 and 0 again at 1.
    const float hop = Swing(phase / 2);
    joints[kBody].offset.y = 0.22f * hop;
    SpreadArms(joints, 60 + 70 * hop);
}

void Sit(float, std::span<JointPose> joints) {
    joints[kBody].euler.y = 180;
    // A negative pitch lifts a hanging limb towards the body's front.
    joints[kLeftLeg].euler.x = joints[kRightLeg].euler.x = -85;
    joints[kLeftArm].euler.x = joints[kRightArm].euler.x = -40;
    SpreadArms(joints, 10);
}

} // namespace

PassengerModel AddPassenger(Node& node) {
    MeshRenderer& skin = AddModel(node, "Body", CachedMesh("Passenger", MakeBody));
    std::vector<Ref<Node>> joints{skin.Owner()};
    const auto addPair = [&](const char* name, const MeshPtr& mesh, float x, float y) {
        for (const float side : {-1.f, 1.f}) {
            MeshRenderer& limb = AddModel(skin.Owner(), name, mesh);
            limb.ShareMaterialsOf(skin);
            limb.Owner().SetLocalPosition({side * x, y, 0});
            joints.emplace_back(limb.Owner());
        }
    };
    addPair("Arm", LimbMesh("Arm", 0.3f, 0.07f, 0.95f), 0.16f, kShoulder);
    // A leg is as long as its hip is high, so the feet just reach y = 0.
    addPair("Leg", LimbMesh("Leg", kHip, 0.09f, 0.75f), 0.085f, kHip);
    AddShadow(node, ShadowMesh(Vector2(0.52f), 0.26f));

    const std::vector<AnimationState> states{
        {"Idle", 2, Idle}, {"Run", 0.4f, Run}, {"Wave", 0.7f, Wave}, {"Cheer", 0.6f, Cheer}, {"Sit", 0, Sit}};
    return {skin, node.Add<Animator>(joints, states)};
}

} // namespace Art
