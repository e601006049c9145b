#pragma once

#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/time/Routine.h"

#include <memory>
#include <string_view>

namespace Engine {

class Node;
class NodeCopies;

/// Names a running routine, so that it can be stopped. The default names none.
enum class RoutineId : std::uint64_t {};

/// One behaviour of a node, which owns it. Main thread only.
///
/// The hooks come in this order: `Awake` (at creation, or at the first activation), `OnEnable`,
/// `Start` (once, before the first `Update`), `FixedUpdate`, `Update`, `OnDisable`, `OnDestroy`
/// (only if it woke). Of a tree that becomes active, all wakes before any is enabled. A hook may
/// create, move or destroy anything; an exception that leaves it is logged.
class Component : public Object {
public:
    Component() = default;

    /// Not available in the constructor.
    Node& Owner() const { return *owner; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Takes this component off its node at the end of the frame.
    void Destroy();

    /// Runs `routine` to its first wait. It ends when the node is deactivated or this component
    /// destroyed, and does not start on an inactive node.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();

    /// A named delayed call, in game time. It survives deactivation and replaces no other.
    void CallLater(std::string_view name, float delay, Action action);
    void CallRepeating(std::string_view name, float delay, float interval, Action action);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool HasCall(std::string_view name) const;

protected:
    /// For `Copy`: only the enabled switch carries over.
    Component(const Component& other) : Object(other), enabled(other.enabled) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The application's notices; they reach every woken component of an active node.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// This component's part in `Node::Copy`. One that returns nothing is left out of the copy.
    virtual std::unique_ptr<Component> Copy() const { return nullptr; }

    /// Called on the copy before it wakes, to point its references at the copied tree.
    virtual void Rewire(const NodeCopies&) {}

private:
    friend class Node;
    friend class World;

    // These defaults take the component off the list, so only those that override them cost time.
    virtual void FixedUpdate() { wantsFixedUpdate = false; }
    virtual void Update() { wantsUpdate = false; }

    void Wake();
    void Refresh();
    void Finish();

    Node* owner = nullptr;
    bool enabled = true;
    bool awake = false;
    bool running = false; ///< Between `OnEnable` and `OnDisable`.
    bool started = false;
    bool finished = false;
    bool hasRoutines = false;
    bool wantsFixedUpdate = true;
    bool wantsUpdate = true;
};

} // namespace Engine
