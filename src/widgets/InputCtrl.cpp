/*
 * Answers questions about the current touches, which are addressed by their position in the
 * engine's touch list. The touch lookups go through TouchAt, whose null for an index out of range
 * becomes false or (0, 0).
 */
#include "widgets/InputCtrl.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Velmora {
namespace {

using namespace Engine;
using Input::Phase;

const Input::Touch* TouchAt(int index) {
    return index >= 0 && index < std::ssize(Input::Touches()) ? &Input::Touches()[index] : nullptr;
}

bool IsInPhase(int index, Phase phase) {
    return TouchAt(index) && TouchAt(index)->phase == phase;
}

} // namespace

bool InputCtrl::IsPointerOverUI() {
    return Input::IsPointerOverUi();
}

bool InputCtrl::IsTouchBegin(int touchIdx) {
    return IsInPhase(touchIdx, Phase::Began);
}

bool InputCtrl::IsTouchEnd(int touchIdx) {
    // A cancelled touch counts as ended too, so a caller that waits for the end is not left
    // waiting.
    return IsInPhase(touchIdx, Phase::Ended) || IsInPhase(touchIdx, Phase::Cancelled);
}

bool InputCtrl::IsDragging(int touchIdx) {
    return IsInPhase(touchIdx, Phase::Moved);
}

Vector2 InputCtrl::TouchPosition(int touchIdx) {
    return TouchAt(touchIdx) ? TouchAt(touchIdx)->position : Vector2();
}

bool InputCtrl::IsTouchOnLeftScreen(int touchIdx) {
    // The touch is checked explicitly because the (0, 0) of a missing one would count as left. The
    // test for the top needs no such check, as 0 is not above half the height.
    return Camera::Main() && TouchAt(touchIdx) && TouchPosition(touchIdx).x < Screen::Size().x / 2;
}

bool InputCtrl::IsTouchOnTopScreen(int touchIdx) {
    return Camera::Main() && TouchPosition(touchIdx).y > Screen::Size().y / 2;
}

} // namespace Velmora
