#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class Node;

/// One finger, or the mouse. Screen points are pixels from the screen's bottom left corner.
struct PointerEvent {
    int pointer = 0;
    Vector2 position;
    Vector2 delta; ///< Since this pointer's last event.
};

/// Implemented by a component of the UI. A press goes to the nearest node with such a listener,
/// from the graphic that it hit upwards. Listeners of one node hear it newest first.
class PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press, wherever and however it ends.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The press was released on the same node, and did not turn into a drag.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

/// Implemented by a component that takes drags and wheel turns that begin on or below its node.
class DragListener {
public:
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnDragEnd() = 0;
    /// Positive notches are away from the user.
    virtual void OnWheel(float notches) = 0;

protected:
    ~DragListener() = default;
};

/// Implemented by a component that takes the keyboard (see `Input::SetTextFocus`).
class TextListener {
public:
    virtual void OnText(std::string_view utf8) = 0;
    virtual void OnBackspace() = 0;
    /// The keyboard was taken away: by Enter, by the back key or by a press elsewhere.
    virtual void OnTextEnd() = 0;

protected:
    ~TextListener() = default;
};

/// Implemented by a component on the node of a solid `BoxCollider`, to hear of taps on it.
class TapListener {
public:
    /// A press on this node's volume was released over it.
    virtual void OnTap() = 0;
    /// Whether a tap counts even under the UI, which otherwise blocks it.
    virtual bool TakesTapsThroughUi() const { return false; }
    /// Whether this is a button that would now respond; `Ui::ReachableButtons` lists those.
    virtual bool IsReadyButton() const { return false; }

protected:
    ~TapListener() = default;
};

/// Events are queued at any time and take effect at the start of the next frame. While the
/// application is paused only the UI hears them. Main thread only.
namespace Input {

enum class Phase { Began, Moved, Stationary, Ended, Cancelled };
enum class Key { Back, Backspace, Enter };

struct Touch {
    int pointer = 0;
    Vector2 position;
    Phase phase = Phase::Began;
};

/// A move of a pointer that is not down only changes `PointerPosition`.
void QueuePointer(Phase phase, Vector2 position, int pointer = 0);
/// Ends every press without a click or a tap, as when the window loses the focus.
void QueueCancelAll();
void QueueWheel(Vector2 position, float notches);
void QueueText(std::string utf8);
/// The back key counts when it is released; the others when they are pressed.
void QueueKey(Key key);

/// Delivers what was queued. For the runtime.
void Dispatch();

/// The pointers that are down or were lifted in this frame, oldest first.
const std::vector<Touch>& Touches();
/// Where a pointer was last seen.
Vector2 PointerPosition();
/// Whether any touch, or without one the pointer, is over a graphic that catches taps.
bool IsPointerOverUi();
bool WasBackReleased();

/// Gives the keyboard to `listener`, which is a `TextListener`, or to nobody.
void SetTextFocus(Component* listener);

/// The UI node that a press at `point` would go to, and the node in the world that it would tap.
Node* PointerTargetAt(Vector2 point);
Node* TapTargetAt(Vector2 point);

} // namespace Input
} // namespace Engine
