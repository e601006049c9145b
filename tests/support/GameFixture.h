#pragma once

#include "support/Driver.h"
#include "support/EngineFixture.h"

namespace Testing {

/// The whole game in this process, played through the driver's commands.
class GameFixture : public EngineFixture {
public:
    /// Starts the game in a scene, by build index or name; again after a `Restart`.
    void Launch(std::string_view scene = "0");

    /// Runs one command. An error fails the test.
    Json Do(std::string_view command);
    Json State() { return Do("state"); }

    /// Taps at [x, y], as `ui` and `state` give it.
    void TapAt(const Json& point);
    /// Taps the reachable button of that name; the test fails if there is none.
    void Tap(std::string_view button);
    bool HasButton(std::string_view name);
    bool ShowsText(std::string_view text);
};

} // namespace Testing
