/*
 * Turns a list of points into a way that can be travelled at even speed. The constructor walks the
 * curve in equal steps of place and records the length so far at each sample. `At` looks a share
 * of the total length up in that table, and `AtPlace` works out the point on the linear or
 * Catmull-Rom segment.
 */
#include "engine/tween/Path.h"

#include <algorithm>

namespace Engine {

PathCurve::PathCurve(std::vector<Vector3> points, PathType type, int resolution)
    : points(std::move(points)), type(type),
      samplesPerSegment(type == PathType::Linear ? 1 : std::max(resolution, 1)) {
    // A repeated point would put a knot into the curve.
    this->points.erase(std::unique(this->points.begin(), this->points.end()), this->points.end());

    lengths.push_back(0);
    Vector3 previous = this->points.front();
    for (int sample = 1; sample <= (std::ssize(this->points) - 1) * samplesPerSegment; ++sample) {
        const Vector3 point = AtPlace(float(sample) / float(samplesPerSegment));
        lengths.push_back(lengths.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vector3 PathCurve::At(float share) const {
    const float length = std::max(share, 0.f) * lengths.back();
    // The entry found is strictly longer than the one before it, so the division below is never by
    // zero. With lengths 0, 2 and 6, a share of 0.5 is length 3, which gives sample 1.25.
    const auto after = std::ranges::upper_bound(lengths, length);
    if (after == lengths.end()) return points.back();
    const auto before = after - 1;
    const float sample = float(before - lengths.begin()) + (length - *before) / (*after - *before);
    return AtPlace(sample / float(samplesPerSegment));
}

Vector3 PathCurve::AtPlace(float place) const {
    const int last = int(points.size()) - 1;
    // The very end belongs to the last segment, with `t` at 1.
    const int segment = std::min(int(place), last - 1);
    const float t = place - float(segment);
    const Vector3 from = points[segment];
    const Vector3 to = points[segment + 1];
    if (type == PathType::Linear) return glm::mix(from, to, t);

    // Beyond its ends the way is taken to go straight on.
    const Vector3 before = segment > 0 ? points[segment - 1] : 2.f * from - to;
    const Vector3 beyond = segment + 2 <= last ? points[segment + 2] : 2.f * to - from;
    return from + 0.5f * t *
                      (to - before +
                       t * (2.f * before - 5.f * from + 4.f * to - beyond +
                            t * (3.f * (from - to) + beyond - before)));
}

} // namespace Engine
