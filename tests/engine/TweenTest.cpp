/*
 * Runs tweens on a single node for set stretches of time and compares its position, scale or
 * rotation with values worked out by hand. A shared counter, passed in as a callback, records
 * completions, finished loops or a sequence's own callback, depending on the test. Where a tween
 * should land exactly on its target the comparison is exact; values on the way are allowed a small
 * error.
 */
#include "engine/tween/Tween.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace {

using namespace Engine;
using Tweens::Axis;

struct Tweening : Testing::EngineFixture {
    float X() const { return node.Position().x; }

    Node& node = Node::Create("node");
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST_F(Tweening, EasesOutQuadFromWhereTheNodeIsOnceTheDelayIsOver) {
    const Tween tween = Tweens::Move(node, Axis::X, 10, 1).SetDelay(0.5f).OnComplete(count);
    RunFor(0.25);
    node.SetPosition({2, 3, 0});
    RunFor(0.75);
    // Half a second into the move, ease-out quad stands at 0.75, so x is 2 + 8 * 0.75 = 8.
    // Starting from the position at creation would give 7.5.
    EXPECT_NEAR(X(), 8, 1e-4);
    RunFor(0.5);
    EXPECT_EQ(node.Position(), Vector3(10, 3, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweening, EveryEaseIsContinuousFromZeroToOne) {
    // Walks the enumerators by number, so an ease added after OutFlash is not covered.
    for (int ease = 0; ease <= int(Ease::OutFlash); ++ease)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(Ease(ease), step / 1000.f), Evaluate(Ease(ease), (step + 1) / 1000.f), 0.02)
                << ease;
    // The back eases overshoot, so Evaluate must not clamp its result to 0..1.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1);
    EXPECT_LT(Evaluate(Ease::InBack, 0.4f), 0);
}

TEST_F(Tweening, Loops) {
    for (const auto& [type, inSecondLoop, atEnd] : {std::tuple{LoopType::Restart, 1.f, 4.f},
                                                    {LoopType::Yoyo, 3.f, 0.f},
                                                    {LoopType::Incremental, 5.f, 8.f}}) {
        completions = 0;
        node.SetPosition({});
        Tweens::Move(node, Axis::X, 4, 1).SetEase(Ease::Linear).SetLoops(2, type).OnStepComplete(count);
        RunFor(1.25);
        // A quarter into the second loop: Restart is at 1, Yoyo on its way back at 4 - 1 = 3,
        // Incremental at 4 + 1 = 5.
        EXPECT_NEAR(X(), inSecondLoop, 1e-4);
        RunFor(2);
        EXPECT_EQ(X(), atEnd);
        EXPECT_EQ(completions, 2);
    }
}

TEST_F(Tweening, OnlyRealTimeTweensRunAtTimeScaleZeroAndKilledOnesNeverComplete) {
    Time::SetScale(0);
    Tweens::Move(node, kRight, 0.1f).OnComplete(count);
    Tweens::Scale(node, 2, 0.1f).SetRealTime();
    RunFor(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(node.LocalScale(), Vector3(2));

    // Killed before time runs again, or the waiting move would finish and count.
    Tweens::Kill(node);
    Time::SetScale(1);
    RunFor(1);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, ASequencePlaysItsPartsInTurnAndCanLoop) {
    TweenSequence(node)
        .Append(Tweens::Move(node, Axis::X, 1, 0.5f))
        .Join(Tweens::Scale(node, 3, 1).SetEase(Ease::Linear))
        .AppendCallback(count)
        .AppendInterval(0.5f)
        .Append(Tweens::Move(node, Axis::X, 5, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2);
    // One loop lasts 2 s: the move ends at 0.5, the joined scale at 1 where the callback fires,
    // the pause at 1.5, the last move at 2. The second pass expects the same values, so the scale
    // must start from 1 again.
    for (int loop = 0; loop < 2; ++loop) {
        RunFor(0.5);
        EXPECT_NEAR(X(), 1, 1e-4);
        EXPECT_NEAR(node.LocalScale().x, 2, 1e-4);
        EXPECT_EQ(completions, loop);
        RunFor(1.25);
        EXPECT_NEAR(X(), 3, 1e-4);
        EXPECT_EQ(completions, loop + 1);
        RunFor(0.25);
    }
    RunFrames();
    EXPECT_EQ(X(), 5);
    EXPECT_FALSE(Tweens::IsTweening(node));
}

TEST_F(Tweening, TurnsTheShortWayOrPastAFullTurn) {
    node.SetLocalEuler({0, 350, 0});
    Tweens::Rotate(node, {0, 30, 0}, 1).SetEase(Ease::Linear);
    RunFor(0.5);
    // From 350 to 30 the short way is 40 degrees, so halfway is 370, which reads as 10.
    EXPECT_NEAR(node.LocalEuler().y, 10, 0.01);
    RunFor(0.5);
    Tweens::LocalRotateBy(node, {0, 720, 0}, 1).SetEase(Ease::Linear);
    RunFor(0.75);
    // Three quarters of 720 is 540, and 30 + 540 = 570 reads as 210. Blending only between end
    // rotations would show no turn, as they are equal.
    EXPECT_NEAR(node.LocalEuler().y, 210, 0.01);
}

TEST_F(Tweening, APunchPeaksAndComesBackExactly) {
    Tweens::PunchScale(node, {0, -0.15f, 0}, 0.2f, 1, 1);
    // Four frames are a third of the 0.2 s, where the punch is at its full depth.
    RunFrames(4);
    EXPECT_NEAR(node.LocalScale().y, 0.85, 1e-3);
    RunFor(0.2);
    EXPECT_EQ(node.LocalScale(), Vector3(1));
}

TEST_F(Tweening, APathIsTravelledAtEvenSpeedFacingAhead) {
    for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
        node.SetPosition({});
        const std::vector<Vector3> points{{0, 0, 0}, {0, 0, 4}, {3, 0, 8}, {12, 1, 8}};
        Tweens::Path(node, points, 1, {.type = type, .lookAhead = 0.05f, .lockPitch = true})
            .SetEase(Ease::Linear);
        std::vector<float> strides;
        for (int frame = 0; frame < 60; ++frame) {
            const Vector3 before = node.Position();
            RunFrames();
            strides.push_back(glm::distance(before, node.Position()));
        }
        // The straight legs measure 4, 5 and about 9.06, so 60 frames take about 0.3 each. Equal
        // time for each leg would give 0.2, 0.25 and 0.45.
        EXPECT_THAT(strides, testing::Each(testing::FloatNear(0.3f, 0.04f)));
        EXPECT_EQ(node.Position(), points.back());
        EXPECT_LT(glm::distance(node.Forward(), kRight), 0.1f);
        // The last leg climbs by 1, yet with the pitch locked the node stays level.
        EXPECT_NEAR(node.Forward().y, 0, 1e-5);
    }
}

} // namespace
