/*
 * Turns linear progress from 0 to 1 into eased progress. Sine, quad, cubic and back are written
 * once, in the form that starts slowly, and `Out` and `InOut` derive their other forms by
 * mirroring; `Evaluate` picks the curve and pins both ends.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

#include <cmath>

namespace Engine {
namespace {

using Curve = float (*)(float);

// Makes `Back` dip to about -0.1, near t = 0.42, before it rises.
constexpr float kOvershoot = 1.70158f;

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(Curve in, float t) {
    return 1 - in(1 - t);
}

float InOut(Curve in, float t) {
    // With `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float OutElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

float OutBounce(float t) {
    // A fall and three ever lower hops, all on the same parabola.
    const float x = t * 2.75f;
    // A hop reaches 1 at `middle` plus or minus `halfWidth`, so neighbours meet there; the low
    // points are 0, 0.75, 0.9375 and 0.984375.
    const auto hop = [x](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + Quad(x - middle);
    };
    return x < 1 ? hop(0, 1) : x < 2 ? hop(1.5f, 0.5f) : x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

} // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    // `OutElastic` would come to about 1.0005 at 1, so the end is fixed here.
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutFlash:
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

} // namespace Engine
