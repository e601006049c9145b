/*
 * Pulses a badge endlessly while its condition allows it, and switches the node off when the
 * condition refuses or is missing.
 */
#include "widgets/BageIcon.h"

#include "engine/tween/Tween.h"

namespace Zor {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;

void BageIcon::CheckCondition() {
    if (!condition || !condition->CanShowBage()) return Hide();
    Tweens::Kill(Owner());
    Tweens::Scale(Owner(), kPulseScale, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

} // namespace Zor
