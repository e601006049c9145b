#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine::Ui {

inline constexpr Vector2 kReferenceResolution{1080, 1920};

/// A layer of the UI: draws the graphics on and below its node, parents first. Layers are drawn
/// by rising sorting order, and of two equal ones the later enabled is on top.
///
/// A screen canvas covers the screen, and the world positions under it are screen pixels. One
/// inside another canvas keeps its place and only overrides the sorting order. A canvas in the
/// world is seen through the main camera, over all meshes and under all screen canvases, and
/// catches no taps.
class Canvas : public Component {
public:
    enum class Space {
        Screen,
        World,        ///< Lies in its node's x-y plane.
        FacingCamera, ///< Stands at its node and is always seen square on.
    };

    explicit Canvas(int sortingOrder = 0, Space space = Space::Screen)
        : sortingOrder(sortingOrder), space(space) {}

    int sortingOrder;

    Space GetSpace() const { return space; }
    /// The outermost canvas around this one, or itself.
    const Canvas& Root() const;

    /// The scaler: 0 keeps the reference width, 1 the reference height.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float match);
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;

    /// Makes an outermost screen canvas cover the screen as it now is.
    void FitScreen();

private:
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Canvas>(*this); }

    Space space;
    float match = 0;
};

/// Fades everything on and below its node, and can let taps pass through it or swallow them.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    /// While false, nothing in the group hears the taps that it catches.
    bool interactable = true;

private:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<CanvasGroup>(*this); }
};

/// Makes `node` a screen canvas, laid out at once.
Canvas& MakeCanvas(Node& node, int sortingOrder = 0);

/// A new canvas in the world under `parent`, with 100 canvas units to the world's unit.
/// Turn its node by 90 degrees about x to lay it flat on the ground.
Canvas& AddWorldCanvas(Node& parent, std::string name, Vector3 localPosition,
                       Canvas::Space space = Canvas::Space::FacingCamera);

/// The enabled canvases, in the order in which they are drawn.
std::vector<Canvas*> SortedCanvases();

/// Refits the screen canvases if the screen has changed. For the runtime.
void FitCanvases();

} // namespace Engine::Ui
