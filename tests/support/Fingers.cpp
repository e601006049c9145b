/*
 * Queues pointer and key events and runs a frame after each, so that a press is handled before its
 * release is queued.
 */
#include "support/Fingers.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace Testing {

using namespace Engine;

void Tap(EngineFixture& engine, Vector2 point) {
    for (const Input::Phase phase : {Input::Phase::Began, Input::Phase::Ended}) {
        Input::QueuePointer(phase, point);
        engine.RunFrames();
    }
}

void TapButton(EngineFixture& engine, std::string_view name) {
    // The first of several buttons with the same name gets the tap, and the return keeps a hit
    // from reaching the failure below.
    for (const Ui::ReachableButton& button : Ui::ReachableButtons())
        if (button.name == name) return Tap(engine, button.point);
    ADD_FAILURE() << "No tap reaches " << name << "; there are " << testing::PrintToString(ButtonNames());
}

void PressBack(EngineFixture& engine) {
    Input::QueueKey(Input::Key::Back);
    engine.RunFrames();
}

std::vector<std::string> ButtonNames() {
    std::vector<std::string> names;
    for (const Ui::ReachableButton& button : Ui::ReachableButtons())
        names.push_back(button.name);
    return names;
}

} // namespace Testing
