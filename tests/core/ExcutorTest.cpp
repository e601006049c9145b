/*
 * Checks the queue that brings work from any thread to the main thread, one action a frame, with
 * optional delays and an optional wait for the internet. Nothing in it runs unless the test
 * advances frames, so the number of frames run is part of what is tested.
 */
#include "core/Excutor.h"
#include "engine/host/Application.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <thread>

namespace {

using namespace Zor;
using Application::Reachability;

using ExcutorThreaded = Testing::EngineFixture;

TEST_F(ExcutorThreaded, RunsOneActionAFrameOnTheMainThreadInOrder) {
    // Creates the instance on the main thread before the worker starts using it.
    Excutor::Instance()->Preload();
    constexpr int kCount = 200;
    std::vector<int> ran;
    std::uint64_t lastFrame = 0;
    // The main thread's id is captured here, where the lambda is made. The frame number must grow
    // strictly from call to call, which fails as soon as two actions share a frame.
    const auto note = [&, main = std::this_thread::get_id()](int number) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        EXPECT_GT(Time::Frame(), lastFrame);
        lastFrame = Time::Frame();
        ran.push_back(number);
    };
    std::jthread worker([&] {
        for (int number = 0; number < kCount; ++number)
            Excutor::Schedule<int>(note, number);
    });
    // The list is filled by actions on this thread only, so reading its size needs no lock while
    // the worker is still scheduling.
    while (ran.size() < kCount)
        RunFrames();
    EXPECT_TRUE(std::ranges::is_sorted(ran));
}

using Scheduler = Testing::EngineFixture;

// The flag is set when the coroutine is first stepped, so it shows when the scheduler starts the
// routine and not when it is handed over.
Routine Set(bool* flag) {
    *flag = true;
    co_return;
}

TEST_F(Scheduler, WaitsInRealTimeAndThenForTheInternet) {
    // A time scale of 0 would stop any delay measured in game time, so only real time can make the
    // first action due.
    Time::SetScale(0);
    Application::SetInternetReachability(Reachability::NotReachable);
    bool delayed = false, online = false;
    Excutor::Schedule([&] { delayed = true; }, 2);
    // Due after one second, but the last argument also makes it wait for a connection. It
    // therefore stays back long after its delay has passed.
    Excutor::Schedule(Set(&online), 1, true);

    RunFor(2);
    EXPECT_FALSE(delayed);
    RunFrames(3);
    EXPECT_TRUE(delayed);
    EXPECT_FALSE(online);

    Application::SetInternetReachability(Reachability::CarrierData);
    RunFrames(2);
    EXPECT_TRUE(online);
}

TEST_F(Scheduler, AnActionThatThrowsCostsOnlyItsOwnFrame) {
    bool next = false;
    Excutor::Schedule([] { throw std::runtime_error("task"); });
    Excutor::Schedule([&] { Excutor::Schedule([&] { next = true; }); });
    // The first frame takes the throw, the second runs the action that schedules another, and the
    // third runs that one. The exception ends up in the error log and the queue keeps moving.
    RunFrames(3);
    EXPECT_TRUE(next);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("task"));
}

} // namespace
