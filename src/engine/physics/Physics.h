#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace Engine {

/// Moves its node at `Velocity` in every physics step. It has a mass of 1 and feels no gravity.
class RigidBody : public Component {
public:
    /// World units per second.
    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 velocity) { this->velocity = velocity; }

    /// Pushes for the length of the next step.
    void AddForce(Vector3 force) { pendingForce += force; }

private:
    void FixedUpdate() override;

    Vector3 velocity;
    Vector3 pendingForce;
};

/// A box volume in its node's space. It counts while it is enabled and its node is active.
///
/// When two solid volumes begin to touch, the velocity of their bodies is zeroed and both nodes
/// are told; nothing is pushed or held apart. A trigger notices solids and other triggers,
/// however they were moved.
class BoxCollider : public Component {
public:
    explicit BoxCollider(Vector3 size = Vector3(1), Vector3 center = {}, bool isTrigger = false)
        : center(center), size(size), isTrigger(isTrigger) {}

    Vector3 Center() const { return center; }
    Vector3 Size() const { return size; }
    bool IsTrigger() const { return isTrigger; }
    void SetBox(Vector3 center, Vector3 size);
    void SetTrigger(bool isTrigger);

    Vector3 WorldCenter() const { return Owner().ToWorld(center); }
    Vector3 WorldSize() const { return glm::abs(size) * Owner().WorldScale(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 center;
    Vector3 size;
    bool isTrigger;
};

/// Implemented by a component that wants to hear of its node's contacts as they begin.
class ContactListener {
public:
    virtual void OnCollisionEnter(BoxCollider& /*other*/) {}
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

/// Queries of the solid volumes; triggers are ignored. Main thread only.
namespace Physics {

struct Hit {
    Ref<BoxCollider> collider;
    float distance = 0;
};

std::optional<Hit> RayCast(const Ray& ray, float maxDistance = 1000);

/// Sweeps a box along `direction`. A volume that the box starts inside is ignored.
std::optional<Hit> BoxCast(Vector3 center, Vector3 halfSize, const Quaternion& rotation, Vector3 direction,
                           float maxDistance);

/// Finds the contacts that began in this step and reports them. For the runtime.
void DetectContacts();

} // namespace Physics
} // namespace Engine
