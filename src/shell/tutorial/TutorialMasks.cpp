/*
 * Dims the screen around one target and gives the player something to touch there. The 2D manager
 * and the frame lay a copy of the button over the dim layer, and the copy's click removes it
 * again. The 3D manager projects a mesh onto the screen, sizes a hole to it and puts a button of
 * its own in the hole, which stays between steps. `Build` has to run first, as it fills the
 * references that the showing methods use unchecked. The arrow of each mask goes through
 * `PointAt`.
 */
#include "shell/tutorial/TutorialMasks.h"

#include "art/Layer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "widgets/Controls.h"
#include "widgets/DisplayHelpers.h"

namespace Zor {
namespace {

// Added to the lift to give the far end of the swing. With the 2D lift of 100 the arrow moves
// between 100 and 150 above the middle; the panel passes it negated and swings between 60 and 10.
constexpr float kBobDistance = 50;
// One way; the yoyo takes as long again to return.
constexpr float kBobSeconds = 0.5f;
/// How far above the target's middle the arrow starts, in canvas units.
constexpr float kLift2D = 100;
constexpr float kLift3D = 50;
constexpr float kLiftPanel = 60;
constexpr Color kShade = Rgb(0x191d45, 0.72f);
/// Covers the screen from wherever the hole is.
constexpr Vector2 kBeyondAnyScreen{8000, 8000};

/// A point with an arrow above it that points down at it.
Ui::RectTransform& AddArrow(Node& parent) {
    // The rectangle has no size, so its position is the very point shown. The picture is a child
    // of it and follows every move.
    Ui::RectTransform& tip = Ui::AddRect(parent, "Arrow", Ui::At({}, {}));
    Skin::AddIcon(tip.Owner(), "arrow", Ui::At({0, 80}, Vector2(150)));
    return tip;
}

void PointAt(Ui::RectTransform& arrow, const Node& target, float lift, float bob) {
    Node& node = arrow.Owner();
    // The bob never ends by itself, so an earlier one would go on pulling the arrow towards its
    // old height.
    Tweens::Kill(node);
    node.SetActive(true);
    // Setting the place anew each time also drops the lift of the previous call, so lifts never
    // add up.
    node.SetPosition(target.Position());
    arrow.SetAnchoredPosition(arrow.AnchoredPosition() + Vector2(0, lift));
    Tweens::AnchoredMove(arrow, Tweens::Axis::Y, arrow.AnchoredPosition().y + bob, kBobSeconds)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
    // The arrow goes last among its siblings, to be drawn over a copy that was added to the same
    // parent after it.
    node.SetSiblingIndex(int(node.Parent()->Children().size()) - 1);
}

// The copy gets a fixed placement of the original's size, because stretching anchors would measure
// themselves against the new parent instead.
Ui::Button& CopyOver(const Ui::Button& target, Node& parent) {
    const Ui::RectTransform& original = Ui::RectTransform::Of(target.Owner());
    Node& copy = target.Owner().Copy(&parent);
    Ui::RectTransform::Of(copy).SetPlacement(Ui::At({}, original.Size()));
    // The parents differ, so only a place in the world is common to both. The middle of the box
    // serves whatever the original's pivot is.
    copy.SetPosition({original.WorldBox().Center(), 0});
    return *copy.Get<Ui::Button>();
}

void Discard(Ui::Button& copy) {
    copy.Owner().SetActive(false);
    copy.Owner().Destroy();
}

} // namespace

void TutorialManager2D::Build(Node& node) {
    Ui::MakeCanvas(node, Art::Layer::kPopup);
    auto& manager = node.Add<TutorialManager2D>();
    manager.maskBg = Ui::AddBlocker(node, "MaskBg", kShade);
    manager.arrowIcon = AddArrow(manager.maskBg->Owner());
    manager.maskBg->Owner().SetActive(false);
}

// Needs the mask built. The click handler clears the arrow, the copy and the layer before
// `removeStep`, which announces the stop of the step: a listener may show the next mask there, and
// clearing afterwards would hide it.
void TutorialManager2D::Cover(Ui::Button& target, Action onCompleted, Action removeStep) {
    Logs::Log("<color=magenta>[Tutorial] Show mask target=" + target.Owner().Name() + "</color>");
    maskBg->Owner().SetActive(true);
    Ui::Button& copy = CopyOver(target, maskBg->Owner());
    PointAt(*arrowIcon, copy.Owner(), kLift2D, kBobDistance);
    copy.onClick.Connect(*this, [this, &copy, onCompleted, removeStep] {
        Call(onCompleted);
        arrowIcon->Owner().SetActive(false);
        Discard(copy);
        maskBg->Owner().SetActive(false);
        removeStep();
    });
}

void TutorialManager3D::Build(Node& node) {
    Ui::MakeCanvas(node, Art::Layer::kPopup);
    auto& manager = node.Add<TutorialManager3D>();
    manager.maskBg = Ui::AddRect(node, "MaskBg").Owner();

    Node& hole = Ui::AddImage(*manager.maskBg, "Unmask", Ui::At({}, {}), Skin::Rounded(32)).Owner();
    hole.Add<Ui::Mask>(false);
    manager.unmaskRect = Ui::RectTransform::Of(hole);
    // As a child of the hole the shade moves along with it, hence a size far larger than the
    // screen.
    auto& shade = Ui::AddRect(hole, "Shade", Ui::At({}, kBeyondAnyScreen)).Owner().Add<InvertedMaskImage>();
    shade.color = kShade;
    shade.raycastTarget = true;
    // Stretched over the hole, so it takes on each new size that `Cover` gives, and added after
    // the shade to lie above it.
    manager.unMaskButton = Ui::AddButton(hole, "unMaskButton", Ui::Stretch());
    manager.arrowIcon = AddArrow(*manager.maskBg);
    manager.maskBg->SetActive(false);
}

// Needs a main camera. The hole is measured once, at the call, and does not follow a target or
// camera that moves later.
void TutorialManager3D::Cover(MeshRenderer& target, Action onStepInteract) {
    const Camera& camera = *Ref<Camera>(Camera::Main());
    Logs::Log(fmt::format("<color=magenta>[Tutorial] Show mask target={0}_{1}</color>", target.Owner().Name(),
                          target.Owner().Id().slot));
    maskBg->SetActive(true);

    const Vector3 position = target.Owner().Position();
    const Vector3 half = target.WorldBounds().extents;
    const Vector2 pixels(camera.WorldToScreenPoint(position + half) -
                         camera.WorldToScreenPoint(position - half));
    // The projected corners are in pixels, the size in canvas units: corners at (300, 200) and
    // (500, 600) with a scale factor of 2 make a hole of 100 by 200. Seen from another side the
    // corners can swap, hence the absolute value.
    unmaskRect->SetSizeDelta(glm::abs(pixels) / Owner().Get<Ui::Canvas>()->ScaleFactor());
    unmaskRect->Owner().SetPosition({Vector2(camera.WorldToScreenPoint(position)), 0});
    PointAt(*arrowIcon, unmaskRect->Owner(), kLift3D, kBobDistance);

    // The same button serves every step, so without this a click would also run the actions of
    // earlier steps.
    unMaskButton->onClick.Clear();
    unMaskButton->onClick.Connect([onStepInteract] { Call(onStepInteract); });
}

void TutorialMask::Build(Node& node) {
    auto& frame = node.Add<TutorialMask>();
    frame.bg = Ui::AddBlocker(node, "Bg", kShade);
    frame.mainFrame = Ui::AddRect(node, "MainFrame").Owner();
    frame.arrow = AddArrow(node);
    node.SetActive(false);
}

void TutorialMask::ShowMask(Ui::Button& target) {
    Show(false, {});
    Ui::Button& copy = CopyOver(target, Owner());
    // The bob is counted from the arrow's own place, not its place in the world, so it stays at the button.
    PointAt(*arrow, copy.Owner(), kLiftPanel, -kBobDistance);
    // The copy is discarded on each click, so the next `ShowMask` starts with none left in the
    // frame; the arrow is kept and `PointAt` switches it on again.
    copy.onClick.Connect(*this, [this, &copy] {
        arrow->Owner().SetActive(false);
        Discard(copy);
        Hide(true, {});
    });
}

} // namespace Zor
