#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine::Tweens {

/// The target of these is the component.
Tween Fade(Ui::Graphic& graphic, float alpha, float duration);
Tween Fade(Ui::CanvasGroup& group, float alpha, float duration);
Tween FillAmount(Ui::Image& image, float amount, float duration);

/// The target of these is the rectangle's node, as for every other movement.
Tween AnchoredMove(Ui::RectTransform& rect, Vector2 to, float duration);
Tween AnchoredMove(Ui::RectTransform& rect, Axis axis, float to, float duration);

} // namespace Engine::Tweens
