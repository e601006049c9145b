/*
 * Moves the clocks of a run and answers questions about them. `Clock::Advance` opens a frame and
 * sets what the getters read; `TakeFixedStep` then pays out the game time passed, one equal step
 * per call, until it returns false. The wall clock stands apart, with a shift of its own on top.
 */
#include "engine/time/Time.h"

#include "engine/base/PerRun.h"
#include "engine/host/Runtime.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <ctime>

namespace Engine {
namespace {

// After a stall the game carries on from where it was, instead of leaping ahead.
constexpr double kLongestFrame = 0.1;

} // namespace

void Clock::Advance(double realSeconds, bool paused) {
    real = real + realSeconds;
    // A 2.5 s stall at scale 2 adds 2.5 to `real` but only 0.2 to `now`.
    const double covered = std::min(realSeconds, kLongestFrame);
    const double scaled = paused ? 0 : covered * scale;
    realDelta = float(covered);
    delta = float(scaled);
    now += scaled;
    if (!paused) ++frame;
}

bool Clock::TakeFixedStep() {
    constexpr double kStepsPerSecond = 200;
    static_assert(float(1 / kStepsPerSecond) == Time::kFixedStep);
    // Counted, not summed, so rounding does not build up. With `now` at 0.016 and no steps taken,
    // the marks 0.005, 0.010 and 0.015 pass and 0.020 does not: three steps.
    if (!Time::Reached(now, double(fixedSteps + 1) / kStepsPerSecond)) return false;
    ++fixedSteps;
    return true;
}

namespace Time {

double Now() {
    return PerRun<Clock>().now;
}

double Real() {
    return PerRun<Clock>().real;
}

float Delta() {
    return PerRun<Clock>().delta;
}

float RealDelta() {
    return PerRun<Clock>().realDelta;
}

std::uint64_t Frame() {
    return PerRun<Clock>().frame;
}

float Scale() {
    return PerRun<Clock>().scale;
}

void SetScale(float scale) {
    PerRun<Clock>().scale = std::max(scale, 0.f);
}

WallTime Wall() {
    using namespace std::chrono;
    const auto shift = PerRun<Clock>().wallShift.load();
    const auto& start = Runtime::Options().simulatedWall;
    if (!start) return system_clock::now() + shift;
    return *start + round<microseconds>(duration<double>(Real())) + shift;
}

std::chrono::seconds LocalOffset(WallTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // `localtime_r` fills the caller's own struct, so threads do not share a result. A zone one
    // hour ahead gives 3600, a failed conversion 0.
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

void ShiftWall(std::chrono::system_clock::duration by) {
    auto& shift = PerRun<Clock>().wallShift;
    shift = shift.load() + by;
}

} // namespace Time
} // namespace Engine
