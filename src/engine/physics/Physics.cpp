/*
 * Finds boxes that begin to touch, casts rays and boxes against solid ones, and moves bodies by
 * their velocity. Colliders are in one shared Volumes list while enabled; it keeps a world-space
 * Box for each and the set of pairs that touch. Queries and contact detection both bring stale
 * boxes up to date first, so callers need no refresh of their own. DetectContacts then takes the
 * new pairs, halts the bodies of solid ones and tells the listeners on both nodes. Bullet serves
 * only for the geometry of the boxes; there is no Bullet world.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/time/Time.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <set>

namespace Engine {
namespace {

// Bullet rounds a box's corners by its margin; ours should be sharp.
constexpr float kMargin = 0.001f;

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

/// An oriented box in the world.
struct Box {
    // Bullet counts the margin as part of the half size, so each half is kept at 0.002 or more. A
    // flat box with a half of 0 gets 0.002, which leaves a core of 0.001 inside the margin of
    // 0.001.
    Box(Vector3 center, Vector3 halfSize, const Quaternion& rotation)
        : shape(ToBullet(glm::max(halfSize, 2 * kMargin))),
          pose({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(center)) {
        shape.setMargin(kMargin);
        shape.getAabb(pose, low, high);
    }

    bool Overlaps(const Box& other) const {
        if (!TestAabbAgainstAabb2(low, high, other.low, other.high)) return false;

        // Bullet reports contacts through this callback. That one arrived is all that matters
        // here, so points and depths are dropped.
        struct Result : btDiscreteCollisionDetectorInterface::Result {
            void setShapeIdentifiersA(int, int) override {}
            void setShapeIdentifiersB(int, int) override {}
            void addContactPoint(const btVector3&, const btVector3&, btScalar) override { touching = true; }
            bool touching = false;
        } result;
        btDiscreteCollisionDetectorInterface::ClosestPointInput input;
        input.m_transformA = pose;
        input.m_transformB = other.pose;
        btBoxBoxDetector(&shape, &other.shape).getClosestPoints(input, result, nullptr);
        return result.touching;
    }

    /// The share of `way` after which this box meets `other`.
    std::optional<float> Sweep(const btVector3& way, const Box& other) const {
        // The bounds are stretched to hold the whole way. With x from -0.5 to 0.5 and a way of 3,
        // they reach from -0.5 to 3.5.
        btVector3 sweptLow = low, sweptHigh = high;
        sweptLow.setMin(low + way);
        sweptHigh.setMax(high + way);
        if (!TestAabbAgainstAabb2(sweptLow, sweptHigh, other.low, other.high) || Overlaps(other)) return {};

        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depth;
        btConvexCast::CastResult result;
        // Both ends share one basis, so the box slides without turning; the other box stands still
        // and is given the same pose twice.
        const btTransform end(pose.getBasis(), pose.getOrigin() + way);
        if (!btContinuousConvexCollision(&shape, &other.shape, &simplex, &depth)
                 .calcTimeOfImpact(pose, end, other.pose, other.pose, result))
            return {};
        return result.m_fraction;
    }

    /// The share of `way` after which a ray from `from` enters this box.
    std::optional<float> Pierce(const btVector3& from, const btVector3& way) const {
        // In its own space the box is aligned with the axes about the origin, so the ray is
        // brought there. A ray that starts inside gives a share of 0, whereas a sweep ignores such
        // a box.
        const btVector3 half = shape.getHalfExtentsWithMargin();
        // Bullet reads this as the furthest share to accept and overwrites it with the entry
        // point, so 1 ends the ray where `way` ends.
        btScalar share = 1;
        btVector3 normal;
        if (!btRayAabb(pose.invXform(from), pose.invXform(from + way), -half, half, share, normal)) return {};
        return share;
    }

    btBoxShape shape;
    btTransform pose;
    btVector3 low, high;
};

/// The enabled colliders. Only one that has moved is tested again, so a lot at rest costs nothing.
class Volumes {
public:
    // Every call gives a new serial, so a collider that is enabled again has no known pairs, and
    // the contacts it is in begin anew.
    void Add(BoxCollider& collider) { volumes.push_back({&collider, ++lastSerial}); }

    void Remove(const BoxCollider& collider) {
        const auto found = std::ranges::find(volumes, &collider, &Volume::collider);
        if (found == volumes.end()) return;
        // The pairs go first, because they are matched by the serial that `found` points at until
        // the volume is erased.
        std::erase_if(touching,
                      [&](Pair pair) { return pair.first == found->serial || pair.second == found->serial; });
        volumes.erase(found);
    }

    // Without a box, Refresh builds a new one although the node's transform version is the same. A
    // disabled collider is not in the list and needs nothing, since Add starts without a box.
    void Reshape(const BoxCollider& collider) {
        const auto found = std::ranges::find(volumes, &collider, &Volume::collider);
        if (found != volumes.end()) found->box.reset();
    }

    /// The pairs that touch now and did not at the last call, in a repeatable order.
    std::vector<std::pair<Ref<BoxCollider>, Ref<BoxCollider>>> NewContacts() {
        Refresh();
        std::vector<std::pair<Ref<BoxCollider>, Ref<BoxCollider>>> begun;
        for (Volume& mover : volumes) {
            // When A and B have both moved, A skips B, whose flag is still set; B then finds A's
            // flag cleared and tests it. The mover itself drops out by the owner check, as do its
            // node's other colliders.
            if (!std::exchange(mover.moved, false)) continue;
            for (const Volume& other : volumes) {
                // A pair of two movers is tested once, when the second has its turn.
                if (other.moved || &other.collider->Owner() == &mover.collider->Owner()) continue;
                // The smaller serial comes first, so 7 and 3 give the pair (3, 7) whichever of
                // them moved.
                const Pair pair = std::minmax(mover.serial, other.serial);
                // A pair that has parted is forgotten, so that its next touch counts as new. The
                // insertion succeeds only for a pair that was not touching before.
                if (!mover.box->Overlaps(*other.box))
                    touching.erase(pair);
                else if (touching.insert(pair).second)
                    begun.emplace_back(mover.collider, other.collider);
            }
        }
        return begun;
    }

    /// The nearest solid volume by `shareTo`, which gives a share of `distance`.
    template <class ShareTo>
    std::optional<Physics::Hit> Nearest(float distance, ShareTo shareTo) {
        Refresh();
        std::optional<Physics::Hit> nearest;
        for (const Volume& volume : volumes) {
            if (volume.collider->IsTrigger()) continue;
            const std::optional<float> share = shareTo(*volume.box);
            // A share of 0.25 over a distance of 40 is a hit at 10. At equal distances the volume
            // that was enabled first stays.
            if (share && (!nearest || *share * distance < nearest->distance))
                nearest = Physics::Hit{volume.collider, *share * distance};
        }
        return nearest;
    }

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;

    struct Volume {
        BoxCollider* collider; ///< A collider leaves the list before it is gone.
        std::uint64_t serial;
        std::optional<Box> box;
        std::uint32_t transformVersion = 0;
        bool moved = true;
    };

    // Queries may run this between two contact checks. The moved flag is therefore only ever set
    // here and stays set until NewContacts clears it, so that no movement escapes the contact
    // test.
    void Refresh() {
        for (Volume& volume : volumes) {
            const BoxCollider& collider = *volume.collider;
            const std::uint32_t version = collider.Owner().TransformVersion();
            if (volume.box && version == volume.transformVersion) continue;
            volume.box.emplace(collider.WorldCenter(), collider.WorldSize() / 2.f,
                               collider.Owner().Rotation());
            volume.transformVersion = version;
            volume.moved = true;
        }
    }

    std::vector<Volume> volumes;
    std::set<Pair> touching;
    std::uint64_t lastSerial = 0;
};

// The index, the size and both references are looked at afresh on each turn, because a notice may
// change the component list or destroy either collider.
void Tell(Ref<BoxCollider> collider, Ref<BoxCollider> other, void (ContactListener::*notice)(BoxCollider&)) {
    for (std::size_t i = 0; collider && other && i < collider->Owner().Components().size(); ++i) {
        Component& component = *collider->Owner().Components()[i];
        auto* listener = dynamic_cast<ContactListener*>(&component);
        if (listener && component.IsActiveAndEnabled()) Log::Guard([&] { (listener->*notice)(*other); });
    }
}

// A force that is already pending stays and acts in the next step. A node without a body is left
// as it is.
void Halt(const BoxCollider& collider) {
    if (auto* body = collider.Owner().Get<RigidBody>()) body->SetVelocity({});
}

} // namespace

void RigidBody::FixedUpdate() {
    velocity += std::exchange(pendingForce, {}) * Time::kFixedStep;
    if (velocity != Vector3()) Owner().SetPosition(Owner().Position() + velocity * Time::kFixedStep);
}

void BoxCollider::SetBox(Vector3 center, Vector3 size) {
    this->center = center;
    this->size = size;
    PerRun<Volumes>().Reshape(*this);
}

// Queries and contact reports read the flag when they run, so no box is rebuilt. A pair that
// already touches is not reported again in its new kind.
void BoxCollider::SetTrigger(bool isTrigger) {
    this->isTrigger = isTrigger;
}

void BoxCollider::OnEnable() {
    PerRun<Volumes>().Add(*this);
}

void BoxCollider::OnDisable() {
    PerRun<Volumes>().Remove(*this);
}

namespace Physics {

// Shares are turned into distances by `maxDistance`, so `ray.direction` must have a length of 1
// for the hit to be in world units.
std::optional<Hit> RayCast(const Ray& ray, float maxDistance) {
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 way = ToBullet(ray.direction * maxDistance);
    return PerRun<Volumes>().Nearest(maxDistance, [&](const Box& box) { return box.Pierce(from, way); });
}

std::optional<Hit> BoxCast(Vector3 center, Vector3 halfSize, const Quaternion& rotation, Vector3 direction,
                           float maxDistance) {
    const Box swept(center, halfSize, rotation);
    // The direction is normalised, so that the way is `maxDistance` long whatever length the
    // caller's vector has.
    const btVector3 way = ToBullet(Normalized(direction) * maxDistance);
    return PerRun<Volumes>().Nearest(maxDistance, [&](const Box& box) { return swept.Sweep(way, box); });
}

void DetectContacts() {
    // The pairs are a finished list of their own, so listeners may enable or disable colliders
    // while it is walked.
    for (const auto& [a, b] : PerRun<Volumes>().NewContacts()) {
        // An earlier listener may have switched either off.
        if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;
        const bool solid = !a->IsTrigger() && !b->IsTrigger();
        // Both bodies stop before either node is told, so a velocity that a listener sets is not
        // wiped by this pair.
        if (solid) {
            Halt(*a);
            Halt(*b);
        }
        const auto notice = solid ? &ContactListener::OnCollisionEnter : &ContactListener::OnTriggerEnter;
        Tell(a, b, notice);
        Tell(b, a, notice);
    }
}

} // namespace Physics
} // namespace Engine
