#pragma once

#include "widgets/Controls.h"

/// What the test scenes and the cheat panels are made of.
namespace Zor::Test {

struct TestButton {
    /// The node's name: that of the handler.
    std::string name;
    std::string caption;
    Action action;
    Palette::Tone tone = Palette::kBlueTone;
};

inline constexpr float kRowPitch = 156;

/// A camera that shows a lawn, and a canvas, which it answers.
Node& AddTestCanvas(Node& scene);
void AddHeading(Node& parent, std::string text);

Ui::Button& AddTestButton(Node& parent, const Ui::Placement& placement, const TestButton& button);

/// Lays `buttons` out in rows of `columns`, in a new child whose top edge is `top` below the parent's.
Node& AddButtonGrid(Node& parent, float top, float width, int columns,
                    const std::vector<TestButton>& buttons);

} // namespace Zor::Test
