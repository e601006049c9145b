/*
 * Steers the running game in two ways: commands go to a Driver built afresh for each, while button
 * taps and the lookups of names and texts go straight to the engine's input and Ui.
 */
#include "support/GameFixture.h"

#include "app/Game.h"
#include "engine/ui/Ui.h"
#include "support/Fingers.h"

#include <fmt/format.h>

namespace Testing {

void GameFixture::Launch(std::string_view scene) {
    App::StartGame(*runtime, scene);
}

Json GameFixture::Do(std::string_view command) {
    Json answer = Driver(*runtime).Run(command);
    // An error does not end the test here, and the caller still gets the answer that holds it.
    EXPECT_FALSE(answer.contains("error")) << command << ": " << answer;
    return answer;
}

void GameFixture::TapAt(const Json& point) {
    Do(fmt::format("tap {} {}", point.at(0).get<double>(), point.at(1).get<double>()));
}

void GameFixture::Tap(std::string_view button) {
    TapButton(*this, button);
}

bool GameFixture::HasButton(std::string_view name) {
    return std::ranges::count(ButtonNames(), name) > 0;
}

bool GameFixture::ShowsText(std::string_view text) {
    return std::ranges::count(Engine::Ui::VisibleTexts(), text) > 0;
}

} // namespace Testing
