/*
 * Flattens the canvases into one list of elements in drawing order, from which drawing, hit tests
 * and the list of visible texts all work. The walk down each canvas hands on alpha, raycast
 * blocking and mask depth by value. Drawing goes through the list forwards and hit testing
 * backwards. Canvases in the world are projected by the main camera, so they are left out when
 * there is none. Reachable buttons are found by trying points and asking the input which node each
 * would hit.
 */
#include "engine/ui/Ui.h"

#include "engine/base/PerRun.h"
#include "engine/host/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::Ui {
namespace {

using Stencil = Painter::Pass::Stencil;

constexpr float kInvisibleAlpha = 1.f / 255;
/// A picture may be drawn this much larger than it was rasterised, as on a pressed button.
constexpr float kToleratedStretch = 1.15f;
/// How many points across a partly covered button are tried.
constexpr int kProbesAcross = 7;

/// What a graphic takes from the nodes above it.
struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    int maskDepth = 0;

    // Nested groups multiply: 0.5 within 0.5 gives 0.25. A single group that does not block
    // raycasts settles it for everything below.
    void Apply(const CanvasGroup& group) {
        alpha *= group.alpha;
        blocksRaycasts &= group.blocksRaycasts;
    }
};

/// One step of drawing: a graphic itself, or its shape going into or out of the mask.
struct Element : Inherited {
    Graphic* graphic;
    const Canvas* canvas;
    Stencil stencil;

    bool IsMaskShape() const { return stencil == Stencil::Raise || stencil == Stencil::Lower; }
};

template <class T>
T* GetEnabled(const Node& node) {
    T* component = node.Get<T>();
    return component && component->Enabled() ? component : nullptr;
}

// `inherited` is a copy, so what this node adds reaches its descendants but not its siblings.
void Collect(const Node& node, const Canvas& canvas, Inherited inherited, std::vector<Element>& elements) {
    if (auto* rect = node.Get<RectTransform>()) rect->FollowParent();
    if (const auto* group = GetEnabled<CanvasGroup>(node)) inherited.Apply(*group);

    Graphic* graphic = GetEnabled<Graphic>(node);
    const Mask* mask = graphic ? GetEnabled<Mask>(node) : nullptr;
    if (graphic) {
        // Outside any mask there is nothing to invert, so such a graphic is drawn like the others.
        const bool outside = graphic->InvertsMask() && inherited.maskDepth > 0;
        elements.push_back({inherited, graphic, &canvas, outside ? Stencil::Outside : Stencil::Inside});
        // Hides the graphic alone. The mask shapes take their alpha from `inherited`, and so do
        // the children.
        if (mask && !mask->showGraphic) elements.back().alpha = 0;
    }
    if (mask) {
        // The shape is raised with the depth outside the mask and lowered with the one inside: an
        // outermost mask raises at 0, its children are drawn at 1, and it lowers at 1. The
        // lowering must follow the children, or they would lose their mask.
        elements.push_back({inherited, graphic, &canvas, Stencil::Raise});
        ++inherited.maskDepth;
    }
    // A nested canvas is left to its own turn in `CollectAll`; walking into it here would list its
    // graphics twice.
    for (const Node* child : node.Children())
        if (child->IsActive() && !child->Get<Canvas>()) Collect(*child, canvas, inherited, elements);
    if (mask) elements.push_back({inherited, graphic, &canvas, Stencil::Lower});
}

/// Everything in drawing order; `withWorld` includes the canvases in the world.
std::vector<Element> CollectAll(bool withWorld) {
    FitCanvases();
    std::vector<Element> elements;
    for (const Canvas* canvas : SortedCanvases()) {
        const Canvas& root = canvas->Root();
        if (root.GetSpace() != Canvas::Space::Screen && !withWorld) continue;
        Inherited inherited;
        // The walk starts at the canvas itself, so for a nested one the groups above it are
        // applied here. Masks above are not: the depth starts at 0.
        for (const Node* above = canvas->Owner().Parent(); above; above = above->Parent())
            if (const auto* group = GetEnabled<CanvasGroup>(*above)) inherited.Apply(*group);
        Collect(canvas->Owner(), root, inherited, elements);
    }
    return elements;
}

// Climbs from the graphic's parent until it has met `maskDepth` enabled masks, so a mask on the
// graphic's own node does not count. An inverted graphic must lie outside the nearest mask but
// inside those further up, which is why the exchange resets the wish to inside after the first.
bool PassesMasks(const Element& element, Vector2 point) {
    bool wantedInside = element.stencil == Stencil::Inside;
    const Node* node = &element.graphic->Owner();
    for (int masksLeft = element.maskDepth; masksLeft > 0;) {
        node = node->Parent();
        const Graphic* shape = GetEnabled<Graphic>(*node);
        if (!shape || !GetEnabled<Mask>(*node)) continue;
        if (shape->Rect().ContainsWorldPoint(point) != std::exchange(wantedInside, true)) return false;
        --masksLeft;
    }
    return true;
}

/// From the world of `canvas` to screen pixels.
Matrix ToScreen(const Canvas& canvas) {
    if (canvas.GetSpace() == Canvas::Space::Screen) return Matrix(1);
    const Camera& camera = *Camera::Main();
    const Vector3 half(Vector2(Screen::Size()) / 2.f, 1);
    // Maps -1 to 1 onto the pixels of the screen: at a width of 1920, -1 becomes 0 and 1 becomes
    // 1920.
    Matrix matrix =
        glm::scale(glm::translate(Matrix(1), {half.x, half.y, 0}), half) * camera.ViewProjection();
    if (canvas.GetSpace() == Canvas::Space::FacingCamera) {
        const Node& node = canvas.Owner();
        // Undoes the node's own rotation and puts the camera's in its place. The translations
        // around it make the canvas turn about its node's position instead of the world's origin.
        const Matrix turn = glm::mat4_cast(camera.Owner().Rotation() * glm::conjugate(node.Rotation()));
        matrix = glm::translate(glm::translate(matrix, node.Position()) * turn, -node.Position());
    }
    return matrix;
}

/// Densities come in steps, so that something that grows or shrinks is not rasterised anew in
/// every frame. At rest on the screen it is drawn pixel for pixel.
Painter::Pen PenFor(const Element& element) {
    const Matrix transform = ToScreen(*element.canvas) * element.graphic->Owner().WorldMatrix();
    const float pixelsPerUnit =
        std::max(glm::length(Vector2(transform[0])), glm::length(Vector2(transform[1])));
    if (element.canvas->GetSpace() != Canvas::Space::Screen) {
        // Rounds up to half powers of two: 3 pixels per unit give a step of 2 and a density of 4,
        // as 2.83 would be too coarse. The lower bound keeps the logarithm finite for a node
        // scaled to nothing.
        const float step = std::ceil(2 * std::log2(std::max(pixelsPerUnit, 0.1f))) / 2;
        return {transform, std::exp2(step), element.alpha};
    }
    const float base = element.canvas->ScaleFactor();
    // Whole powers of two, relative to the canvas scale: a node enlarged to 1.1 is still within
    // the tolerance and keeps the base density, while 1.2 doubles it. The clamp limits the factor
    // to between a half and 4.
    const float step = std::ceil(std::log2(std::clamp(pixelsPerUnit / base / kToleratedStretch, 0.5f, 4.f)));
    const bool atRest =
        std::abs(transform[0].x / base - 1) < 1e-4f && std::abs(transform[1].y / base - 1) < 1e-4f;
    return {transform, base * std::exp2(step), element.alpha, atRest};
}

bool IsSeen(const Element& element) {
    return element.alpha * element.graphic->color.a >= kInvisibleAlpha;
}

/// A point of `box` that `reaches` accepts: the centre, if it will do.
std::optional<Vector2> Probe(const Box& box, const std::function<bool(Vector2)>& reaches) {
    const Box seen{glm::max(box.min, 0.f), glm::min(box.max, Vector2(Screen::Size()))};
    if (seen.Size().x <= 0 || seen.Size().y <= 0) return std::nullopt;
    if (reaches(seen.Center())) return seen.Center();
    for (int i = 0; i < kProbesAcross * kProbesAcross; ++i) {
        // Tries the middles of the cells, row by row from the bottom, so the points keep clear of
        // the edges: the first lies 1/14 of the width and height in.
        const Vector2 point =
            seen.At((Vector2(i % kProbesAcross, i / kProbesAcross) + 0.5f) / float(kProbesAcross));
        if (reaches(point)) return point;
    }
    return std::nullopt;
}

// Needs a main camera. Shifts and scales the collider's projected bounds to pixels: at a width of
// 1920, an x of 0.5 becomes 1440.
Box ScreenBoxOf(const BoxCollider& collider) {
    const Vector2 half = Vector2(Screen::Size()) / 2.f;
    const Bounds clip = Bounds{collider.Center(), collider.Size() / 2.f}.Transformed(
        Camera::Main()->ViewProjection() * collider.Owner().WorldMatrix());
    return {(Vector2(clip.center - clip.extents) + 1.f) * half,
            (Vector2(clip.center + clip.extents) + 1.f) * half};
}

} // namespace

void Draw() {
    Painter& painter = PerRun<Painter>();
    painter.Begin(Screen::Size());
    for (const Element& element : CollectAll(Camera::Main())) {
        // Mask shapes are painted even when transparent, since the elements between them depend on
        // the stencil they leave.
        if (!element.IsMaskShape() && !IsSeen(element)) continue;
        painter.Use(PenFor(element), {element.stencil, element.maskDepth});
        element.graphic->Paint(painter);
    }
    painter.End();
}

Node* HitTest(Vector2 point) {
    const std::vector<Element> elements = CollectAll(false);
    // Searches from the back, as what is drawn last lies on top. Alpha plays no part, so a faded
    // graphic still catches taps unless its group stops blocking raycasts.
    const auto topmost = std::find_if(elements.rbegin(), elements.rend(), [&](const Element& element) {
        return element.graphic->raycastTarget && element.blocksRaycasts && !element.IsMaskShape() &&
               element.graphic->Rect().ContainsWorldPoint(point) && PassesMasks(element, point);
    });
    return topmost == elements.rend() ? nullptr : &topmost->graphic->Owner();
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Element& element : CollectAll(Camera::Main())) {
        auto* label = dynamic_cast<Label*>(element.graphic);
        // A label that is also a mask has up to three elements; leaving out the shapes keeps its
        // text from being listed again.
        if (!label || label->Text().empty() || element.IsMaskShape() || !IsSeen(element)) continue;
        const Matrix transform = PenFor(element).transform;
        const Vector2 center = transform * glm::vec4(label->TextBounds().Center(), 0, 1);
        // The centre of the text stands for the whole label, so one that is partly cut off counts
        // only while its centre shows. A label scaled to nothing is left out.
        if (Vector2(transform[0]) != Vector2() && Box{{}, Screen::Size()}.Contains(center) &&
            PassesMasks(element, center))
            texts.push_back(label->PlainText());
    }
    return texts;
}

std::vector<ReachableButton> ReachableButtons() {
    FitCanvases();
    std::vector<ReachableButton> buttons;
    const auto offer = [&](const Node& node, const Box& box, Node* (*targetAt)(Vector2)) {
        // The point counts only if the input would pick this very node there, so a button covered
        // at its centre may still be found at another point. The size reported is that of the
        // whole box, even if part of it is off the screen.
        if (const auto point = Probe(box, [&](Vector2 point) { return targetAt(point) == &node; }))
            buttons.push_back({node.Name(), *point, box.Size()});
    };
    for (const Button* button : Scenes::FindAll<Button>())
        if (button->Enabled() && button->interactable)
            offer(button->Owner(), RectTransform::Of(button->Owner()).WorldBox(), Input::PointerTargetAt);
    for (const BoxCollider* collider : Scenes::FindAll<BoxCollider>()) {
        const auto* listener = collider->Owner().Get<TapListener>();
        // The camera is tested before `ScreenBoxOf` is called, which dereferences it.
        if (listener && listener->IsReadyButton() && Camera::Main())
            offer(collider->Owner(), ScreenBoxOf(*collider), Input::TapTargetAt);
    }
    return buttons;
}

} // namespace Engine::Ui
