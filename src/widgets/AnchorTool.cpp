/*
 * Measures a rectangle against its parent and rewrites its anchors from that measure.
 * `FetchAnchor` compares the present values with those last seen and measures again where they
 * differ. Measuring moves nothing: the anchors change when `anchorRect` was edited or
 * `manualRefresh` is set.
 */
#include "widgets/AnchorTool.h"

using namespace Engine;

namespace {

constexpr float kRemovalDelay = 0.1f;

bool Differ(Vector2 a, Vector2 b) {
    // Compares squares, so points closer than 0.00001 count as equal.
    return glm::dot(a - b, a - b) >= 1e-10f;
}

} // namespace

Vector2 AnchorTool::ParentSize() const {
    return Ui::RectTransform::Of(*Ref<Node>(Owner().Parent())).Size();
}

void AnchorTool::FetchAnchor() {
    if (Differ(Own().OffsetMin(), offsetMinOld) || Differ(Own().OffsetMax(), offsetMaxOld)) {
        CalculateCurrentWH();
        CalculateCurrentXY();
    }
    if (Differ(Own().Pivot(), pivotOld) || Differ(anchorVector, anchorVectorOld)) {
        CalculateCurrentXY();
        pivotOld = Own().Pivot();
        anchorVectorOld = anchorVector;
    }
    // Both measuring methods store their result as the old value too, so a difference here comes
    // from an edit of `anchorRect`.
    if (anchorRect != anchorRectOld) {
        AnchorsToCorners();
        anchorRectOld = anchorRect;
    }
    if (std::exchange(manualRefresh, false)) StopDrag();
    CallLater("RemoveSelf", kRemovalDelay, [this] { RemoveSelf(); });
}

void AnchorTool::CalculateCurrentWH() {
    anchorRect.size = Own().Size();
    anchorRectOld = anchorRect;
}

// Uses `anchorRect.size`, so a changed size must be measured first. In a parent of 200 by 100, a
// centred 40 by 20 rectangle with a middle pivot and `anchorVector` (0, 0) gets the position (100,
// 50).
void AnchorTool::CalculateCurrentXY() {
    const Ui::RectTransform& own = Own();
    const Vector2 topLeft = Vector2(own.OffsetMin().x, own.OffsetMax().y) +
                            (Vector2(own.AnchorMin().x, own.AnchorMax().y) - anchorVector) * ParentSize();
    anchorRect.position = topLeft + anchorRect.size * (own.Pivot() - Ui::Anchor::kTopLeft);
    anchorRectOld = anchorRect;
}

// That same rectangle gets anchors from (0.4, 0.4) to (0.6, 0.6). The parent's size is a divisor
// and must not be zero.
void AnchorTool::AnchorsToCorners() {
    Ui::RectTransform& own = Own();
    const Vector2 scale = Owner().LocalScale();
    const Vector2 toMin = -anchorRect.size * own.Pivot();
    const Vector2 toMax = anchorRect.size + toMin;
    own.SetAnchors(anchorVector + (anchorRect.position + toMin * scale) / ParentSize(),
                   anchorVector + (anchorRect.position + toMax * scale) / ParentSize());
    // Anchors enclose the scaled rectangle, and the offsets restore its unscaled size. At scale 1
    // they are zero; at 0.5 they are (-10, -5) and (10, 5), which keeps 40 by 20.
    offsetMinOld = toMin * (1.f - scale);
    offsetMaxOld = toMax * (1.f - scale);
    own.SetOffsets(offsetMinOld, offsetMaxOld);
}

void AnchorTool::StopDrag() {
    CalculateCurrentWH();
    CalculateCurrentXY();
    AnchorsToCorners();
}
