/*
 * Checks when routines and delayed calls run, and that seeded random draws repeat. Routines
 * started on one component append their name and the frame number to a shared trace as they
 * resume, so one comparison proves both order and frame. The expected numbers rest on frames of a
 * sixtieth of a second, except where a test sets frameSeconds itself.
 */
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

struct Routines : Testing::EngineFixture {
    Routine Note(Wait wait, const char* name) {
        co_await wait;
        // The inner brackets are needed: name + "@" would add two pointers, which does not
        // compile.
        trace.push_back(name + ("@" + std::to_string(Time::Frame())));
    }

    Component& owner = Node::Create("owner").Add<Component>();
    std::vector<std::string> trace;
};

TEST_F(Routines, EachWaitResumesAtItsOwnMoment) {
    Time::SetScale(0.5f);
    // At half speed 0.1 s of game time lasts 0.2 s, so this resumes at frame 12, while the
    // real-time wait below resumes at frame 6.
    owner.StartRoutine(Note(Wait::Seconds(0.1f), "scaled"));
    owner.StartRoutine(Note(Wait::RealSeconds(0.1f), "real"));
    owner.StartRoutine(Note(Wait::Until([] { return Time::Frame() >= 4; }), "until"));
    owner.StartRoutine(Note(Wait::EndOfFrame(), "end"));
    owner.StartRoutine(Note(Wait::NextFrame(), "frame"));
    owner.StartRoutine(Note(Wait::PhysicsStep(), "step"));
    Runtime::FrameBegan().Connect([&] {
        // A wait of zero still gives up the current frame: started in frame 2, it resumes in frame
        // 3.
        if (Time::Frame() == 2) owner.StartRoutine(Note(Wait::Seconds(0), "zero"));
    });
    RunFor(1);
    EXPECT_THAT(trace, ElementsAre("step@1", "frame@1", "end@1", "zero@3", "until@4", "real@6", "scaled@12"));
}

Routine Count(int* count) {
    while (true) {
        ++*count;
        co_await Wait::NextFrame();
    }
}

Routine Outer(Routine inner, std::vector<std::string>* trace) {
    co_await std::move(inner);
    trace->push_back("outer@" + std::to_string(Time::Frame()));
    throw std::runtime_error("routine");
}

TEST_F(Routines, ANestedOneHandsBackAtOnceAndAFailureEndsOnlyItsOwn) {
    int count = 0;
    owner.StartRoutine(Outer(Note(Wait::NextFrame(), "inner"), &trace));
    owner.StartRoutine(Count(&count));
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("inner@1", "outer@1"));
    EXPECT_THAT(TakeErrors(), ElementsAre("routine"));
    // The body runs up to its first wait inside StartRoutine, which counts 1, and the three frames
    // add 3.
    EXPECT_EQ(count, 4);
}

Routine StopSelf(Ref<Component> owner, int* count) {
    owner->StopAllRoutines();
    // The owner has already stopped this routine while it was running, so the nested count must
    // not get even its first step.
    co_await Count(count);
}

TEST_F(Routines, EndWhenStoppedOrDeactivatedWhileDelayedCallsGoOn) {
    int stopped = 0, deactivated = 0, afterSelfStop = 0, calls = 0;
    owner.StartRoutine(StopSelf(owner, &afterSelfStop));
    owner.StopRoutine(owner.StartRoutine(Count(&stopped)));
    owner.StartRoutine(Count(&deactivated));
    owner.CallLater("Same", 0.2f, [&] { calls += 1; });
    owner.CallLater("Same", 0.3f, [&] { calls += 10; });
    owner.CallLater("Cancelled", 0.1f, [&] { calls += 100; });
    owner.CancelCalls("Cancelled");
    RunFrames();
    owner.Owner().SetActive(false);
    RunFor(0.25);
    // After 16 frames, about 0.27 s, the 0.2 s call has run and the 0.3 s one under the same name
    // is still due.
    EXPECT_TRUE(owner.HasCall("Same"));
    owner.Owner().SetActive(true);
    RunFor(1);
    EXPECT_EQ(std::tuple(afterSelfStop, stopped, deactivated, calls), std::tuple(0, 1, 2, 11));
}

TEST_F(Routines, DelayedCallsKeepTheirOrderAndTheirBeatInLongFrames) {
    frameSeconds = 0.1;
    int beats = 0;
    owner.CallLater("Late", 0.09f, [&] { trace.push_back("late"); });
    owner.CallLater("Early", 0.01f, [&] { trace.push_back("early"); });
    // Due at 0, 0.25 and so on up to 2.0, which makes nine. Counting each interval from the frame
    // that ran the last beat would lose some.
    owner.CallRepeating("Beat", 0, 0.25f, [&] { ++beats; });
    RunFor(2);
    EXPECT_THAT(trace, ElementsAre("early", "late"));
    EXPECT_EQ(beats, 9);
}

Routine Yields() {
    co_yield 7;
    co_await Wait::Seconds(3);
    // The nested routine is taken but not stepped, so the recursion stays one level deep.
    co_await Yields();
}

TEST_F(Routines, CanBeSteppedByHand) {
    Routine routine = Yields();
    EXPECT_TRUE(routine.Step() && std::any_cast<int>(routine.CurrentValue()) == 7);
    EXPECT_TRUE(routine.Step() && routine.CurrentWait()->seconds == 3);
    EXPECT_TRUE(routine.Step() && routine.TakeNested());
    EXPECT_FALSE(routine.Step() || routine.Step());
}

using Chance = Testing::EngineFixture;

TEST_F(Chance, TheSameSeedGivesTheSameDrawsEverywhere) {
    // The standard fixes the 10,000th draw of this generator under its default seed.
    Random::Seed(5489);
    // Takes 9,999 draws, so each float must use up exactly one for the next line to see the
    // 10,000th.
    for (int draw = 1; draw < 10'000; ++draw)
        ASSERT_THAT(Random::Range(-1.f, 1.f), testing::AllOf(testing::Ge(-1), testing::Le(1)));
    EXPECT_EQ(Random::Range(0, 1000), int(9981545732273789042u % 1000));
    // An empty range gives its lower end instead of dividing by zero.
    EXPECT_EQ(Random::Range(3, 3), 3);
}

} // namespace
