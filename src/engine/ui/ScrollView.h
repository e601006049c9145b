#pragma once

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Ui {

/// Shows part of a taller `content`, moved up and down by drags and the wheel, in real time.
class ScrollView : public Component, public DragListener {
public:
    /// Hangs from the view's top edge; its owner sets its height.
    Ref<RectTransform> content;

    void SetContentHeight(float height);
    /// How far the content's top lies above the view's, in canvas units.
    float Offset() const { return content->AnchoredPosition().y; }
    void SetOffset(float offset);

    /// 1 at the top of the content, 0 at its bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);

private:
    void Update() override;
    void OnDisable() override { dragging = false; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd() override { dragging = false; }
    void OnWheel(float notches) override;

    float Range() const;

    bool dragging = false;
    float draggedThisFrame = 0;
    float velocity = 0;
};

/// A new child of `parent` that clips and scrolls its (so far empty) content.
ScrollView& AddScrollView(Node& parent, std::string name, const Placement& placement);

} // namespace Engine::Ui
