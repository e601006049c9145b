#pragma once

namespace Testing {

/// Fills the scene with the models of a level at its fullest, and no rules: the stage, a camera,
/// `lotCars` in the car park, full slots and a running queue.
void ShowBusyLevel(int lotCars = 45);

} // namespace Testing
