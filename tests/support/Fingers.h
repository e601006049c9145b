#pragma once

#include "engine/base/Math.h"
#include "support/EngineFixture.h"

/// Real input for tests. Points are screen pixels from the bottom left.
namespace Testing {

/// A press and, a frame later, a release.
void Tap(EngineFixture& engine, Engine::Vector2 point);

/// Taps the reachable button of that name; the test fails if there is none.
void TapButton(EngineFixture& engine, std::string_view name);

void PressBack(EngineFixture& engine);

/// The names of the buttons that a tap would reach.
std::vector<std::string> ButtonNames();

} // namespace Testing
