#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine::Ui {

class Painter;

/// Something drawn in its node's rectangle.
class Graphic : public Component {
public:
    /// Multiplies what is drawn.
    Color color = kWhite;
    /// Whether it catches taps, which then reach nothing behind it. Alpha plays no part in this.
    bool raycastTarget = false;

    RectTransform& Rect() const { return RectTransform::Of(Owner()); }

    virtual void Paint(Painter& painter) = 0;
    /// Whether it is drawn outside the mask above it instead of inside.
    virtual bool InvertsMask() const { return false; }
};

/// Clips the graphics below its node, and the taps on them, to the graphic on its node.
class Mask : public Component {
public:
    explicit Mask(bool showGraphic = true) : showGraphic(showGraphic) {}

    bool showGraphic;

private:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Mask>(*this); }
};

} // namespace Engine::Ui
