/*
 * Checks where moving bodies stop, which contacts colliders report and what casts hit, using unit
 * boxes. Each box made by Box carries a Witness that writes its contacts into the fixture's shared
 * trace. The contact tests let time run and compare that trace, while the cast test queries the
 * physics directly.
 */
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Trace = std::vector<std::string>;

class Witness : public Component, public ContactListener {
public:
    explicit Witness(Trace& trace) : trace(trace) {}

private:
    void OnCollisionEnter(BoxCollider& other) override { Note(" hit ", other); }
    void OnTriggerEnter(BoxCollider& other) override { Note(" met ", other); }
    void Note(const char* verb, BoxCollider& other) {
        trace.push_back(Owner().Name() + verb + other.Owner().Name());
    }

    Trace& trace;
};

struct Contacts : Testing::EngineFixture {
    Node& Box(const char* name, Vector3 position, bool isTrigger = false, Node* parent = nullptr) {
        return Node::Build(name, parent, [&](Node& node) {
            node.SetLocalPosition(position);
            node.Add<BoxCollider>(Vector3(1), Vector3(), isTrigger);
            node.Add<Witness>(trace);
        });
    }

    Trace trace;
};

TEST_F(Contacts, ABodyStopsAtTheSameStepAtAnyFrameRateAndIsNotHeldAfterwards) {
    Box("wall", {5.05f, 0, 0});
    for (const int rate : {30, 60, 144}) {
        frameSeconds = 1.0 / rate;
        Node& car = Box("car", {});
        auto& body = car.Add<RigidBody>();
        body.SetVelocity({25, 0, 0});
        RunFor(1);
        // The wall's near face is at 4.55 and the car's front is 0.5 ahead of its middle, so they
        // meet once x passes 4.05. The same exact stop at all three rates requires physics steps
        // that do not depend on the frame rate.
        EXPECT_EQ(car.Position().x, 4.125f);

        body.AddForce({2000, 0, 0});
        RunFor(1);
        EXPECT_NEAR(car.Position().x, 14.125f, 0.06f);
        EXPECT_THAT(std::exchange(trace, {}), UnorderedElementsAre("car hit wall", "wall hit car"));
        car.Destroy();
    }
}

TEST_F(Contacts, ATriggerNoticesAnotherCarriedByAScaledParentEachTimeItEnters) {
    Box("gate", {0, 0, 10}, true);
    Node& carrier = Node::Create("carrier");
    carrier.SetLocalScale(3);
    // Scale 3 puts the load at x 1.8 with a half width of 1.5, so it starts at 0.3 and overlaps
    // the gate, which ends at 0.5. At unit size it would pass by. The yoyo crosses z 10 twice,
    // hence two entries.
    Box("load", {0.6f, 0, 0}, true, &carrier);
    Tweens::Move(carrier, {0, 0, 20}, 1).SetLoops(2, LoopType::Yoyo);
    RunFor(2);
    EXPECT_THAT(trace, ElementsAre("load met gate", "gate met load", "load met gate", "gate met load"));
}

TEST_F(Contacts, CastsFindTheNearestSolidAndSkipWhatTheyStartInside) {
    Box("self", {});
    Box("trigger", {0, 0, 2}, true);
    Box("far", {0, 0, 9});
    Node& near = Box("near", {0, 0, 5});
    near.SetLocalEuler({0, 45, 0});
    const float corner = 5 - std::sqrt(0.5f);

    const auto swept = Physics::BoxCast({}, Vector3(0.25f), {}, kForward, 20);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->collider->Owner().Name(), "near");
    EXPECT_NEAR(swept->distance, corner - 0.25f, 0.01);
    // The turned box has its edge at 4.293 and the swept one leads by 0.25, so they touch after
    // 4.043 and a reach of 4 falls short. Started at x 1, the sweep covers 0.75 to 1.25 and slips
    // past the edge at 0.707.
    EXPECT_FALSE(Physics::BoxCast({}, Vector3(0.25f), {}, kForward, 4));
    EXPECT_FALSE(Physics::BoxCast({1, 0, 0}, Vector3(0.25f), {}, kForward, 20));

    EXPECT_NEAR(Physics::RayCast({{0, 0, 1}, kForward}).value().distance, corner - 1, 1e-3);
    near.Get<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Physics::RayCast({{0, 0, 1}, kForward}).value().collider->Owner().Name(), "far");
    EXPECT_FALSE(Physics::RayCast({{0, 0, 1}, kUp}));
}

} // namespace
