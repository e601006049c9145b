#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/tween/Ease.h"

#include <memory>
#include <vector>

namespace Engine {

class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a running tween; it does nothing once the tween has ended. Main thread only.
///
/// A tween has a target, ends with it, and goes on while the target is inactive. It eases
/// out-quad and runs in game time unless told otherwise, and reads its start value only when
/// its delay is over.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
    /// Makes the tween ignore the time scale.
    Tween SetRealTime(bool realTime = true);

    Tween OnStart(Action callback);
    Tween OnUpdate(Action callback);
    /// Called at the end of each loop.
    Tween OnStepComplete(Action callback);
    Tween OnComplete(Action callback);

    bool IsActive() const;
    /// Ends the tween where it is, without its completion callback.
    void Kill();

protected:
    friend class TweenSequence;

    std::weak_ptr<TweenState> state;
};

/// Tweens played as one, in the sequence's own time base. A tween that is added belongs to the
/// sequence from then on. Sequences are linear, and can be looped and delayed like any tween.
class TweenSequence : public Tween {
public:
    explicit TweenSequence(const Object& target);

    /// Plays `tween` after all that was added so far.
    TweenSequence Append(Tween tween);
    /// Plays `tween` together with the last one appended.
    TweenSequence Join(Tween tween);
    TweenSequence Insert(float atSeconds, Tween tween);
    TweenSequence AppendInterval(float seconds);
    TweenSequence AppendCallback(Action callback);
};

enum class PathType { Linear, CatmullRom };

struct PathOptions {
    PathType type = PathType::Linear;
    /// Samples per segment, from which the even speed along a curve is worked out.
    int resolution = 10;
    /// When above 0, the node faces the point this share of the path ahead of it.
    float lookAhead = 0;
    /// The node's axis that does the facing.
    Vector3 forward = kForward;
    /// Keeps the node from pitching as it faces along the path.
    bool lockPitch = false;
};

namespace Tweens {

/// Calls `apply` with the eased progress, which may leave 0 to 1 (overshoot, incremental loops).
/// `begin` runs once, just before the first call.
Tween Progress(const Object& target, float duration, std::function<void(float)> apply, Action begin = {});

/// Hands `set` values on the way from `from` to `to`.
template <class T, class Setter>
Tween Value(const Object& target, T from, T to, float duration, Setter set) {
    return Progress(target, duration, [=](float t) mutable { set(from * (1 - t) + to * t); });
}

/// The same, from whatever `get` answers when the tween begins.
template <class T, class Getter, class Setter>
Tween To(const Object& target, Getter get, Setter set, T to, float duration) {
    auto from = std::make_shared<T>();
    return Progress(
        target, duration, [=](float t) mutable { set(*from * (1 - t) + to * t); }, [=] { *from = get(); });
}

/// Calls `callback` after `delay` seconds of game time, or of real time with `SetRealTime`.
Tween DelayedCall(const Object& owner, float delay, Action callback);

enum class Axis { X, Y, Z };

Tween Move(Node& node, Vector3 to, float duration);
Tween Move(Node& node, Axis axis, float to, float duration);
Tween LocalMove(Node& node, Vector3 to, float duration);
Tween LocalMove(Node& node, Axis axis, float to, float duration);
Tween Scale(Node& node, Vector3 to, float duration);
Tween Scale(Node& node, float to, float duration);

/// Turns to the given Euler angles, each by its shortest way.
Tween Rotate(Node& node, Vector3 to, float duration);
Tween LocalRotate(Node& node, Vector3 to, float duration);
/// Adds to the local Euler angles, past 360 degrees if asked.
Tween LocalRotateBy(Node& node, Vector3 by, float duration);

/// Swings the scale out by `punch` and back to where it was. `vibrato` is swings per second (two
/// at least), and `elasticity`, from 0 to 1, how far each swings back past the start.
Tween PunchScale(Node& node, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Moves from where the node stands through `points` in the world, at even speed before easing.
Tween Path(Node& node, std::vector<Vector3> points, float duration, PathOptions options = {});

/// Ends every tween of `target` where it is, without completion callbacks.
void Kill(const Object& target);
bool IsTweening(const Object& target);

/// Advances every tween by this frame's time. For the runtime.
void Step();

} // namespace Tweens
} // namespace Engine
