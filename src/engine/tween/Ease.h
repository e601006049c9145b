#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    OutFlash, ///< With a single flash, which is all that the game asks for, the same as `OutQuad`.
};

/// The eased share of the way at time `t` from 0 to 1. It is exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);

} // namespace Engine
