#pragma once

#include <chrono>
#include <cstdint>

/// The one clock. Spans are seconds. Main thread only, except where a function says otherwise.
namespace Engine::Time {

using WallTime = std::chrono::system_clock::time_point;

/// The length of one physics step.
inline constexpr float kFixedStep = 0.005f;

/// Game time since the run began. It follows the time scale and stands still during a pause.
double Now();

/// Real time since the run began, as of this frame's start. Any thread.
double Real();

/// The game time and the real time that this frame covers.
float Delta();
float RealDelta();

/// The number of frames in which the game has been updated.
std::uint64_t Frame();

float Scale();
void SetScale(float scale);

/// The wall clock. When simulated it moves with real time. Any thread.
WallTime Wall();

/// How far the local time zone is ahead of UTC at `time`. Any thread.
std::chrono::seconds LocalOffset(WallTime time);

/// Moves the wall clock alone, as a user setting the device's date would.
void ShiftWall(std::chrono::system_clock::duration by);

/// Whether `now` has reached `due`, forgiving the rounding in a sum of frame lengths.
constexpr bool Reached(double now, double due) {
    return now >= due - 1e-5;
}

} // namespace Engine::Time
