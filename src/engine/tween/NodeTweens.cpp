/*
 * Builds the tweens that move, scale, turn and punch a node, or send it along a path. Most of them
 * pair a property with a rule that maps the start value and the eased progress to a new value, and
 * `Drive` makes the two closures that `Progress` needs from these. The start value is read when
 * the tween begins, not when it is made, so a delayed tween sets out from where the node is by
 * then. `Path` calls `Progress` itself, because it needs a whole curve and not one start value.
 */
#include "engine/scene/Node.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <optional>

// The closures below hold the node by address: a tween never runs once its target is gone.
namespace Engine::Tweens {
namespace {

/// One of a node's three-part properties.
struct Property {
    Vector3 (*get)(const Node&);
    void (*set)(Node&, Vector3);
};

constexpr Property kPosition{[](const Node& node) { return node.Position(); },
                             [](Node& node, Vector3 value) { node.SetPosition(value); }};
constexpr Property kLocalPosition{[](const Node& node) { return node.LocalPosition(); },
                                  [](Node& node, Vector3 value) { node.SetLocalPosition(value); }};
constexpr Property kScale{[](const Node& node) { return node.LocalScale(); },
                          [](Node& node, Vector3 value) { node.SetLocalScale(value); }};
constexpr Property kEuler{[](const Node& node) { return node.WorldEuler(); },
                          [](Node& node, Vector3 value) { node.SetRotation(Euler(value)); }};
constexpr Property kLocalEuler{[](const Node& node) { return node.LocalEuler(); },
                               [](Node& node, Vector3 value) { node.SetLocalEuler(value); }};

/// Sets the property to `at(start value, progress)`.
template <class At>
Tween Drive(Node& node, Property property, float duration, At at) {
    // The two closures are stored apart, so they share the start value through the pointer.
    // Captured by value, what the second one writes would never reach the first.
    auto from = std::make_shared<Vector3>();
    return Progress(
        node, duration, [=, &node](float t) { property.set(node, at(*from, t)); },
        [=, &node] { *from = property.get(node); });
}

// `glm::mix` does not clamp, so an ease that overshoots passes `to`, and incremental loops carry
// on beyond it.
Tween Towards(Node& node, Property property, Vector3 to, float duration) {
    return Drive(node, property, duration, [to](Vector3 from, float t) { return glm::mix(from, to, t); });
}

Tween Along(Node& node, Property property, Axis axis, float to, float duration) {
    // The other two axes are read afresh on each call, so tweens on different axes of one node can
    // run side by side. The cast relies on `Axis` counting X, Y, Z from 0.
    return Drive(node, property, duration, [=, &node](Vector3 from, float t) {
        Vector3 value = property.get(node);
        value[int(axis)] = glm::mix(from[int(axis)], to, t);
        return value;
    });
}

Tween Turn(Node& node, Property property, Vector3 to, float duration) {
    // Adds a share of the shortest difference instead of mixing the angles. From 350 to 10 the
    // difference is 20, so the value runs up to 370 and not back through 180.
    return Drive(node, property, duration, [to](Vector3 from, float t) {
        return from +
               t * Vector3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    });
}

/// How far out a punch is at time `t`. Its swings shrink, and each takes longer than the last.
float PunchAt(float t, int swings, float elasticity) {
    // Where each swing ends. Swing -1 stands for the start and the last swing ends at 0, so the
    // punch begins and ends at rest. Four swings with elasticity 1 end at 1, -0.75, 0.5 and 0.
    const auto peak = [=](int swing) {
        if (swing < 0 || swing == swings - 1) return 0.f;
        const float strength = 1 - float(swing) / float(swings);
        return swing % 2 == 0 ? strength : -strength * elasticity;
    };
    // Swing n lasts n + 1 units, so four swings take 10. At `t` 0.5, 5 units have passed: 1 and 2
    // are taken off, which leaves 2 of the 3 units of swing 2, on the way from -0.75 to 0.5.
    float left = t * float(swings * (swings + 1)) / 2;
    int swing = 0;
    for (; swing < swings - 1 && left > float(swing + 1); ++swing)
        left -= float(swing + 1);
    return glm::mix(peak(swing - 1), peak(swing), Evaluate(Ease::OutQuad, left / float(swing + 1)));
}

void Face(Node& node, Vector3 direction, const PathOptions& options) {
    if (options.lockPitch) direction.y = 0;
    // Without a direction there is nothing to face, as on a vertical stretch with `lockPitch`, so
    // the node keeps its rotation.
    if (Normalized(direction) == Vector3()) return;
    // The conjugate first undoes the turn towards `options.forward`, so that this axis of the node
    // ends up along the direction.
    node.SetRotation(LookRotation(direction) * glm::conjugate(LookRotation(options.forward)));
}

} // namespace

Tween Move(Node& node, Vector3 to, float duration) {
    return Towards(node, kPosition, to, duration);
}

Tween Move(Node& node, Axis axis, float to, float duration) {
    return Along(node, kPosition, axis, to, duration);
}

Tween LocalMove(Node& node, Vector3 to, float duration) {
    return Towards(node, kLocalPosition, to, duration);
}

Tween LocalMove(Node& node, Axis axis, float to, float duration) {
    return Along(node, kLocalPosition, axis, to, duration);
}

Tween Scale(Node& node, Vector3 to, float duration) {
    return Towards(node, kScale, to, duration);
}

Tween Scale(Node& node, float to, float duration) {
    return Scale(node, Vector3(to), duration);
}

Tween Rotate(Node& node, Vector3 to, float duration) {
    return Turn(node, kEuler, to, duration);
}

Tween LocalRotate(Node& node, Vector3 to, float duration) {
    return Turn(node, kLocalEuler, to, duration);
}

Tween LocalRotateBy(Node& node, Vector3 by, float duration) {
    return Drive(node, kLocalEuler, duration, [by](Vector3 from, float t) { return from + by * t; });
}

Tween PunchScale(Node& node, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The product is cut to a whole number: 10 per second for 0.35 seconds gives 3. A single swing
    // would be first and last at once and not move at all.
    const int swings = std::max(int(float(vibrato) * duration), 2);
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    const auto at = [=](Vector3 from, float t) { return from + punch * PunchAt(t, swings, elasticity); };
    // `PunchAt` eases each swing by itself, so the tween as a whole must stay linear.
    return Drive(node, kScale, duration, at).SetEase(Ease::Linear);
}

Tween Path(Node& node, std::vector<Vector3> points, float duration, PathOptions options) {
    // Empty until the tween begins, since the curve starts where the node stands at that moment.
    auto curve = std::make_shared<std::optional<PathCurve>>();
    const auto begin = [=, &node, points = std::move(points)]() mutable {
        points.insert(points.begin(), node.Position());
        curve->emplace(points, options.type, options.resolution);
    };
    const auto apply = [=, &node](float t) {
        node.SetPosition((*curve)->At(t));
        // Looking from just short of the end leaves the node along the curve at any frame rate.
        const float from = std::min(t, 0.999f);
        if (options.lookAhead > 0)
            Face(node, (*curve)->At(from + options.lookAhead) - (*curve)->At(from), options);
    };
    return Progress(node, duration, apply, begin);
}

} // namespace Engine::Tweens
