/*
 * Builds tweens for UI values by passing on a getter, a setter, the end value and the duration.
 * Alpha and fill amount are written straight into the component's field, while moves go through
 * the rectangle's own setter.
 */
#include "engine/ui/UiTweens.h"

namespace Engine::Tweens {
namespace {

/// `field` is part of `target`, and a tween never runs once its target is gone.
template <class T>
Tween Field(const Object& target, T& field, T to, float duration) {
    // The lambdas outlive this call, but `field` refers to the component's member rather than to a
    // local, so the reference stays good.
    return To(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
}

} // namespace

Tween Fade(Ui::Graphic& graphic, float alpha, float duration) {
    return Field(graphic, graphic.color.a, alpha, duration);
}

Tween Fade(Ui::CanvasGroup& group, float alpha, float duration) {
    return Field(group, group.alpha, alpha, duration);
}

Tween FillAmount(Ui::Image& image, float amount, float duration) {
    return Field(image, image.fillAmount, amount, duration);
}

Tween AnchoredMove(Ui::RectTransform& rect, Vector2 to, float duration) {
    // The tween's target is the node, not the rectangle, so both lambdas keep their own Ref to the
    // rectangle.
    const Ref<Ui::RectTransform> moved = rect;
    return To(
        rect.Owner(), [=] { return moved->AnchoredPosition(); },
        [=](Vector2 position) { moved->SetAnchoredPosition(position); }, to, duration);
}

Tween AnchoredMove(Ui::RectTransform& rect, Axis axis, float to, float duration) {
    const Ref<Ui::RectTransform> moved = rect;
    const auto set = [=](float value) {
        // Read anew at each step, so the other coordinate keeps its current value and two tweens
        // can move the axes independently.
        Vector2 position = moved->AnchoredPosition();
        position[int(axis)] = value;
        moved->SetAnchoredPosition(position);
    };
    return To(
        rect.Owner(), [=] { return moved->AnchoredPosition()[int(axis)]; }, set, to, duration);
}

} // namespace Engine::Tweens
