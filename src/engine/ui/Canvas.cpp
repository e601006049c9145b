/*
 * Tracks the enabled canvases, fits the screen ones to the screen and sorts them for drawing.
 * Fitting happens when a canvas is enabled, when its match changes and when the screen size does.
 * It applies to outermost screen canvases, and the scale factor of a nested one follows its root's
 * match.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/PerRun.h"
#include "engine/host/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {
namespace {

constexpr float kWorldUnitsPerCanvasUnit = 0.01f;

struct Canvases {
    std::vector<Canvas*> enabled;
    Vector2 fittedTo;
};

} // namespace

const Canvas& Canvas::Root() const {
    const Node* parent = Owner().Parent();
    const Canvas* outer = parent ? parent->GetInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    this->match = match;
    FitScreen();
}

float Canvas::ScaleFactor() const {
    // At least one pixel a side, as `FitScreen` divides by the scale.
    const Vector2 ratio = glm::max(Vector2(Screen::Size()), 1.f) / kReferenceResolution;
    const float share = Root().match;
    // Blends the two ratios by multiplication: 2 and 1 with a match of 0.5 give about 1.41.
    return std::pow(ratio.x, 1 - share) * std::pow(ratio.y, share);
}

void Canvas::FitScreen() {
    if (space != Space::Screen || &Root() != this) return;
    const Vector2 screen = Screen::Size();
    const float scale = ScaleFactor();
    // The size is in canvas units, and the node's scale turns it back into pixels.
    RectTransform::Of(Owner()).SetPlacement(At({}, screen / scale));
    Owner().SetLocalScale(scale);
    Owner().SetPosition({screen / 2.f, 0});
}

void Canvas::OnEnable() {
    PerRun<Canvases>().enabled.push_back(this);
    FitScreen();
}

void Canvas::OnDisable() {
    std::erase(PerRun<Canvases>().enabled, this);
}

Canvas& MakeCanvas(Node& node, int sortingOrder) {
    auto& canvas = node.Add<Canvas>(sortingOrder);
    canvas.FitScreen();
    return canvas;
}

Canvas& AddWorldCanvas(Node& parent, std::string name, Vector3 localPosition, Canvas::Space space) {
    Node& node = parent.AddChild(std::move(name), localPosition);
    node.SetLocalScale(kWorldUnitsPerCanvasUnit);
    return node.Add<Canvas>(0, space);
}

std::vector<Canvas*> SortedCanvases() {
    std::vector<Canvas*> sorted = PerRun<Canvases>().enabled;
    // False sorts before true, so world canvases come first whatever their order. The stable sort
    // keeps equal ones in the order of enabling.
    std::ranges::stable_sort(sorted, {}, [](const Canvas* canvas) {
        return std::pair(canvas->Root().GetSpace() == Canvas::Space::Screen, canvas->sortingOrder);
    });
    return sorted;
}

void FitCanvases() {
    Canvases& canvases = PerRun<Canvases>();
    const Vector2 screen = Screen::Size();
    if (std::exchange(canvases.fittedTo, screen) == screen) return;
    for (Canvas* canvas : canvases.enabled)
        canvas->FitScreen();
}

} // namespace Engine::Ui
