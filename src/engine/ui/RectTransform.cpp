/*
 * Places a node's rectangle relative to its parent's by anchors, pivot, position and size. The
 * setters that can change the size go through SetPlacement into Layout, which works out the anchor
 * point and size and then lays out the children in turn. laidOutIn remembers the parent that these
 * results belong to, so that a move to another parent is noticed.
 */
#include "engine/ui/RectTransform.h"

namespace Engine::Ui {

Placement RectTransform::GetPlacement() const {
    return {anchorMin, anchorMax, pivot, AnchoredPosition(), sizeDelta};
}

void RectTransform::SetPlacement(const Placement& placement) {
    anchorMin = placement.anchorMin;
    anchorMax = placement.anchorMax;
    pivot = placement.pivot;
    sizeDelta = placement.size;
    Layout(placement.position);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetPlacement({min, max, pivot, AnchoredPosition(), sizeDelta});
}

void RectTransform::SetPivot(Vector2 pivot) {
    SetPlacement({anchorMin, anchorMax, pivot, AnchoredPosition(), sizeDelta});
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Under a new parent the stored anchor point is stale. Layout renews it and calls back here,
    // this time with matching parents.
    if (Owner().Parent() != laidOutIn.Get()) return Layout(position);
    Owner().SetLocalPosition({anchorPoint + position, Owner().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vector2 size) {
    SetPlacement({anchorMin, anchorMax, pivot, AnchoredPosition(), size});
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // Offsets are measured from the anchors: 10 and -10 with a central pivot give position 0 and a
    // size delta of -20.
    SetPlacement({anchorMin, anchorMax, pivot, min + (max - min) * pivot, max - min});
}

Box RectTransform::WorldBox() const {
    const Box rect = Rect();
    const Bounds bounds =
        Bounds{Vector3(rect.Center(), 0), Vector3(rect.Size() / 2.f, 0)}.Transformed(Owner().WorldMatrix());
    return {Vector2(bounds.center - bounds.extents), Vector2(bounds.center + bounds.extents)};
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    // Solved in the plane, so that a depth scaled to nothing does not matter.
    const Matrix& world = Owner().WorldMatrix();
    const Vector2 x = world[0], y = world[1], offset = point - Vector2(world[3]);
    const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
    // This is the determinant of the two axes; at zero the rectangle is flattened and contains
    // nothing. With axes (2, 0) and (0, 2), an offset of (4, 2) comes back as (2, 1).
    const float area = cross(x, y);
    return area != 0 && Rect().Contains(Vector2(cross(offset, y), cross(x, offset)) / area);
}

void RectTransform::FollowParent() {
    // A node with a new parent keeps its local position; its anchored position is worked out
    // afresh from that.
    if (Owner().Parent() != laidOutIn.Get())
        Layout(Vector2(Owner().LocalPosition()) - AnchorPointIn(ParentRect()));
}

Box RectTransform::ParentRect() const {
    const Node* parent = Owner().Parent();
    const RectTransform* rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->Rect() : Box{};
}

Vector2 RectTransform::AnchorPointIn(const Box& parent) const {
    return parent.At(glm::mix(anchorMin, anchorMax, pivot));
}

void RectTransform::Layout(Vector2 anchoredPosition) {
    const Box parent = ParentRect();
    // Must be set before SetAnchoredPosition, which would otherwise call Layout again without end.
    laidOutIn = Owner().Parent();
    anchorPoint = AnchorPointIn(parent);
    // Anchors at 0.25 and 0.75 of a parent 200 wide, with a delta of 10, give a width of 110.
    size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    SetAnchoredPosition(anchoredPosition);
    for (Node* child : Owner().Children()) {
        if (auto* rect = child->Get<RectTransform>()) {
            // Children that came from another parent are adopted first, so that the anchored
            // position read next fits this one.
            rect->FollowParent();
            rect->Layout(rect->AnchoredPosition());
        }
    }
}

RectTransform& AddRect(Node& parent, std::string name, const Placement& placement) {
    auto& rect = parent.AddChild(std::move(name)).Add<RectTransform>();
    rect.SetPlacement(placement);
    return rect;
}

} // namespace Engine::Ui
