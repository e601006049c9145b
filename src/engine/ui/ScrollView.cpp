/*
 * Scrolls by changing the content's anchored y, which is clamped between 0 and the height by which
 * the content exceeds the view. A drag moves the content at once and adds up its distance, from
 * which the next update derives a speed. After the release, updates let the content glide on at
 * that speed as it decays.
 */
#include "engine/ui/ScrollView.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

constexpr float kWheelStep = 120;
/// The share of a fling's speed that is left after a second, and the speed at which it stops.
constexpr float kGlide = 0.05f;
constexpr float kRestSpeed = 5;

void ScrollView::SetContentHeight(float height) {
    content->SetSizeDelta({content->SizeDelta().x, height});
    // Clamps the old offset again, as shorter content may have left it out of range.
    SetOffset(Offset());
}

void ScrollView::SetOffset(float offset) {
    content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(offset, 0.f, Range())});
}

float ScrollView::VerticalPosition() const {
    // With a range of 400, an offset of 300 gives 0.25. Content that fits gives 0 and avoids
    // dividing by zero.
    return Range() > 0 ? 1 - Offset() / Range() : 0;
}

void ScrollView::SetVerticalPosition(float position) {
    velocity = 0;
    SetOffset((1 - position) * Range());
}

float ScrollView::Range() const {
    return std::max(0.f, content->Size().y - RectTransform::Of(Owner()).Size().y);
}

void ScrollView::Update() {
    const float seconds = Time::RealDelta();
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (dragging && seconds > 0) {
        // Averaging evens out jerky drags. A pointer held still halves the speed in each frame, so
        // a pause before the release leaves little fling.
        velocity = glm::mix(velocity, dragged / seconds, 0.5f);
    } else if (std::abs(velocity) > kRestSpeed) {
        SetOffset(Offset() + velocity * seconds);
        // The power makes the decay independent of the frame rate: two frames of half a second
        // slow it as much as one of a second.
        velocity *= std::pow(kGlide, seconds);
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float distance =
        Owner().ToLocal({event.position, 0}).y - Owner().ToLocal({event.position - event.delta, 0}).y;
    dragging = true;
    draggedThisFrame += distance;
    SetOffset(Offset() + distance);
}

void ScrollView::OnWheel(float notches) {
    velocity = 0;
    SetOffset(Offset() - notches * kWheelStep);
}

ScrollView& AddScrollView(Node& parent, std::string name, const Placement& placement) {
    Image& window = AddImage(parent, std::move(name), placement, {});
    window.raycastTarget = true;
    Node& node = window.Owner();
    node.Add<Mask>(false);
    auto& view = node.Add<ScrollView>();
    // Anchored along the whole top edge with its pivot there, so the width follows the view and
    // added height grows downwards.
    view.content = AddRect(node, "Content", {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop});
    return view;
}

} // namespace Engine::Ui
