#pragma once

#include "engine/base/Math.h"

namespace Velmora {

/// Questions about this frame's touches. A touch that does not exist answers false, or (0, 0).
class InputCtrl {
public:
    static bool IsPointerOverUI();
    static bool IsTouchBegin(int touchIdx);
    static bool IsTouchEnd(int touchIdx);
    static bool IsDragging(int touchIdx);
    static Engine::Vector2 TouchPosition(int touchIdx);

    /// False without a main camera.
    static bool IsTouchOnLeftScreen(int touchIdx);
    static bool IsTouchOnTopScreen(int touchIdx);
};

} // namespace Velmora
