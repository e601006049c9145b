#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace Engine {
class Node;
}

/// The UI as a whole. Only `Draw` needs OpenGL. Screen points are pixels from the bottom left.
namespace Engine::Ui {

/// Draws every canvas into the current viewport, which is the screen, over the 3D pass. Masks
/// need a stencil buffer.
void Draw();

/// The node of the topmost graphic at `point` that catches taps.
Node* HitTest(Vector2 point);

/// The texts that are on the screen and not faded out, without their tags, in drawing order.
std::vector<std::string> VisibleTexts();

struct ReachableButton {
    std::string name; ///< Of its node.
    Vector2 point;    ///< Where a tap reaches it.
    Vector2 size;
};

/// The buttons, of the UI and in the world, that a tap would reach and that would respond.
std::vector<ReachableButton> ReachableButtons();

} // namespace Engine::Ui
