#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

/// A way through some points (one at least), measured so that it can be travelled at even speed.
class PathCurve {
public:
    PathCurve(std::vector<Vector3> points, PathType type, int resolution);

    /// The point at `share` of the length, which is clamped to the two ends.
    Vector3 At(float share) const;

private:
    /// `place` counts segments: 1.5 is the middle of the second.
    Vector3 AtPlace(float place) const;

    std::vector<Vector3> points;
    PathType type;
    int samplesPerSegment;
    std::vector<float> lengths; ///< From the start to each sample.
};

} // namespace Engine
