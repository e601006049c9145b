#pragma once

#include "engine/scene/Node.h"

namespace Engine::Ui {

/// An upright rectangle; y grows upwards.
struct Box {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) / 2.f; }
    /// The point at the given shares of the width and the height.
    Vector2 At(Vector2 share) const { return min + Size() * share; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Box&) const = default;
};

/// Points of a rectangle, as shares of its size: for anchors, pivots and the alignment of text.
namespace Anchor {
inline constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vector2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vector2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace Anchor

/// Where a rectangle lies in its parent's.
struct Placement {
    Vector2 anchorMin = Anchor::kCenter;
    Vector2 anchorMax = Anchor::kCenter;
    Vector2 pivot = Anchor::kCenter;
    /// From the anchors to the pivot.
    Vector2 position;
    /// Added to the span between the anchors: the size itself when they coincide.
    Vector2 size;
};

/// A rectangle of fixed size, centred `position` away from the parent's centre or from `anchor`.
constexpr Placement At(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, Anchor::kCenter, position, size};
}
constexpr Placement At(Vector2 position, Vector2 size) {
    return At(Anchor::kCenter, position, size);
}

/// The whole of the parent, less the given margins.
constexpr Placement Stretch(float left, float bottom, float right, float top) {
    return {Anchor::kBottomLeft, Anchor::kTopRight, Anchor::kCenter,
            Vector2((left - right) / 2, (bottom - top) / 2), Vector2(-left - right, -bottom - top)};
}
constexpr Placement Stretch(float margin = 0) {
    return Stretch(margin, margin, margin, margin);
}

/// Gives its node a rectangle, laid out in the rectangle of the node's parent (a point, if that
/// has none). The node's position is the pivot, so moving the node moves the rectangle. Layout
/// happens as a value is set, and nothing is done per frame.
class RectTransform : public Component {
public:
    /// The rectangle of `node`, which gains one if it has none.
    static RectTransform& Of(Node& node) { return node.GetOrAdd<RectTransform>(); }

    Placement GetPlacement() const;
    void SetPlacement(const Placement& placement);

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 AnchoredPosition() const { return Vector2(Owner().LocalPosition()) - anchorPoint; }
    Vector2 SizeDelta() const { return sizeDelta; }

    /// Each of these keeps the rest of the placement.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 size);

    /// From the lower anchor to the bottom left corner, and from the upper one to the top right.
    Vector2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const { return size; }
    /// The rectangle in the node's own space.
    Box Rect() const { return {-size * pivot, size * (1.f - pivot)}; }
    /// The upright box around it in the world, which on a screen canvas is in screen pixels.
    Box WorldBox() const;
    bool ContainsWorldPoint(Vector2 point) const;

    /// Catches up with a change of parent, keeping the node where it is. For the canvas.
    void FollowParent();

private:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<RectTransform>(*this); }
    void Rewire(const NodeCopies&) override { Layout(AnchoredPosition()); }

    Box ParentRect() const;
    Vector2 AnchorPointIn(const Box& parent) const;
    void Layout(Vector2 anchoredPosition);

    Vector2 anchorMin = Anchor::kCenter;
    Vector2 anchorMax = Anchor::kCenter;
    Vector2 pivot = Anchor::kCenter;
    Vector2 sizeDelta;

    Vector2 size;
    Vector2 anchorPoint; ///< In the parent's space.
    Ref<Node> laidOutIn;
};

/// A new child of `parent` with a rectangle and nothing to draw.
RectTransform& AddRect(Node& parent, std::string name, const Placement& placement = Stretch());

} // namespace Engine::Ui
