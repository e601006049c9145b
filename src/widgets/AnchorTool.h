#pragma once

#include "engine/ui/RectTransform.h"

/// An aid for laying out: moves a rectangle's anchors to its corners, so that it keeps its place
/// and from then on stretches with its parent.
class AnchorTool : public Engine::Component {
public:
    /// The pivot's place, measured from `anchorVector`, and the rectangle's size.
    struct AnchorRect {
        Engine::Vector2 position;
        Engine::Vector2 size;

        bool operator==(const AnchorRect&) const = default;
    };

    bool manualRefresh = false;
    AnchorRect anchorRect;
    /// A point of the parent, as shares of its size.
    Engine::Vector2 anchorVector;

    /// Catches up with whatever has changed, and removes the tool shortly after.
    void FetchAnchor();
    void CalculateCurrentWH();
    void CalculateCurrentXY();
    void AnchorsToCorners();
    void StopDrag();
    void RemoveSelf() { Destroy(); }

private:
    /// Being added is what first fetches the rectangle.
    void Awake() override { FetchAnchor(); }

    Engine::Ui::RectTransform& Own() const { return Engine::Ui::RectTransform::Of(Owner()); }
    Engine::Vector2 ParentSize() const;

    AnchorRect anchorRectOld;
    Engine::Vector2 anchorVectorOld;
    Engine::Vector2 pivotOld;
    Engine::Vector2 offsetMinOld;
    Engine::Vector2 offsetMaxOld;
};
