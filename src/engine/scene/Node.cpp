/*
 * Keeps the scene's tree, in which a node's active state and world matrix both derive from its
 * ancestors. Activity is pushed down as soon as a switch or a parent changes, and the components
 * affected are then woken and refreshed. Matrices are only marked stale on the way down and are
 * worked out when read. Nodes that are built or copied stay asleep until they are whole, so that
 * hooks meet a finished tree.
 */
#include "engine/scene/Node.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace Engine {

Node& Node::Create(std::string name, Node* parent) {
    return PerRun<World>().Make(std::move(name), parent, false);
}

Node& Node::Build(std::string name, Node* parent, const Builder& build) {
    World& world = PerRun<World>();
    Node& node = world.Make(std::move(name), parent, true);
    try {
        build(node);
    } catch (...) {
        // A half-built node never wakes; it is queued for destruction and the caller gets the
        // exception.
        node.Destroy();
        throw;
    }
    world.Wake(node);
    return node;
}

Node& Template::Instantiate(Node* parent, const Builder& adjust) const {
    if (!recipe) throw EmptyReference(typeid(Template));
    return Node::Build(recipe->name, parent, [&](Node& node) {
        recipe->build(node);
        if (adjust) adjust(node);
    });
}

Node::~Node() = default;

Node& Node::AddChild(std::string name, Vector3 localPosition) {
    Node& child = Create(std::move(name), this);
    child.localPosition = localPosition;
    return child;
}

Node& Node::Copy(Node* parent) const {
    return Build(name, parent, [this](Node& copy) {
        // Rewiring waits until the whole tree is copied, because a component may refer to a node
        // or component that comes later in the tree.
        NodeCopies copies;
        CopyInto(copy, copies);
        copy.ForEachComponent(true, [&](Component& component) { component.Rewire(copies); });
    });
}

void Node::CopyInto(Node& copy, NodeCopies& copies) const {
    copies.pairs.emplace_back(Id(), &copy);
    copy.localPosition = localPosition;
    copy.localRotation = localRotation;
    copy.localScale = localScale;
    // Only the switch is set here. The copy is still asleep, so its active state is settled when
    // `Build` wakes it.
    copy.activeSelf = activeSelf;
    for (const auto& component : components)
        if (auto twin = component->Copy())
            copies.pairs.emplace_back(component->Id(), &copy.Attach(std::move(twin)));
    // A sleeping child is the copy itself, when that was put inside its original.
    for (const Node* child : children)
        if (!child->asleep) child->CopyInto(copy.AddChild(child->name), copies);
}

void Node::Destroy() {
    PerRun<World>().QueueDestruction(*this);
}

void Node::KeepAcrossScenes() {
    SetParent(&PerRun<World>().KeptRoot());
}

void Node::SetActive(bool active) {
    activeSelf = active;
    RefreshActive();
}

void Node::RefreshActive() {
    std::vector<Ref<Component>> affected;
    // The list is complete before any hook runs, since a hook may change the tree being walked. It
    // holds `Ref`s because a hook may also destroy a component further down the list.
    PropagateActive(affected);
    for (const Ref<Component>& component : affected)
        if (component) component->Wake();
    for (const Ref<Component>& component : affected)
        if (component) component->Refresh();
}

void Node::PropagateActive(std::vector<Ref<Component>>& affected) {
    const bool shouldBeActive = activeSelf && !asleep && (isRoot || (parent && parent->active));
    // The children depend on this node only through `active`, so when that stays the same the
    // whole branch below can be skipped.
    if (shouldBeActive == active) return;
    active = shouldBeActive;
    for (const auto& component : components)
        affected.emplace_back(component.get());
    for (Node* child : children)
        child->PropagateActive(affected);
}

Node* Node::Parent() const {
    return parent && !parent->isRoot ? parent : nullptr;
}

void Node::Link(Node* parent) {
    // The old parent's list must lose the node before the pointer to that parent is overwritten.
    if (this->parent) std::erase(this->parent->children, this);
    this->parent = parent;
    if (parent) parent->children.push_back(this);
    Moved();
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
    if (!parent) parent = &PerRun<World>().SceneRoot();
    if (dying) return;
    if (!parent->IsAlive()) throw EmptyReference(typeid(Node));
    // A cycle would make the recursive walks up and down the tree endless.
    if (parent->IsWithin(*this))
        throw std::logic_error("The node '" + name + "' cannot be put inside itself");

    // The placement is read before `Link`, which makes the old world matrix stale.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    Link(parent);
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 newScale = WorldScale();
        // Scale is corrected by the ratio of old to new. With local scale 1, a move from a parent
        // of scale 2 to one of scale 4 gives 1 * 2 / 4 = 0.5, and the world scale is 2 again. An
        // axis of length zero is left alone, as it cannot be divided by.
        for (int axis = 0; axis < 3; ++axis)
            if (newScale[axis] > 0) localScale[axis] *= scale[axis] / newScale[axis];
        Moved();
    }
    RefreshActive();
}

int Node::SiblingIndex() const {
    return parent ? int(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The clamp uses the size after removal: among four siblings three remain, so index 9 becomes
    // 3 and puts the node last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Searches depth first: a child's whole branch comes before its next sibling. The node itself is
// not tested.
Node* Node::Find(std::string_view name) const {
    for (Node* child : children) {
        if (child->name == name) return child;
        if (Node* found = child->Find(name)) return found;
    }
    return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Must precede `Wake` and `Refresh`, which ask the owner whether it is active. On a sleeping
    // node both do nothing yet.
    added.owner = this;
    if (!IsAlive()) added.Expire();
    added.Wake();
    added.Refresh();
    return added;
}

void Node::ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit) const {
    for (const auto& component : components)
        visit(*component);
    // Tests the child's own switch rather than `active`, which is false throughout a sleeping
    // tree. The starting node's switch is not looked at.
    for (const Node* child : children)
        if (includeInactive || child->activeSelf) child->ForEachComponent(includeInactive, visit);
}

void Node::Moved() {
    // The descendants of a stale node are stale already.
    if (std::exchange(worldStale, true)) return;
    for (Node* child : children)
        child->Moved();
}

void Node::SetLocalPosition(Vector3 position) {
    localPosition = position;
    Moved();
}

void Node::SetLocalRotation(const Quaternion& rotation) {
    localRotation = glm::normalize(rotation);
    Moved();
}

void Node::SetLocalScale(Vector3 scale) {
    localScale = scale;
    Moved();
}

Quaternion Node::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vector3 Node::WorldScale() const {
    // Lengths carry no sign, so a local scale of -2 under an unscaled parent reads as 2.
    const Matrix& world = WorldMatrix();
    return {glm::length(Vector3(world[0])), glm::length(Vector3(world[1])), glm::length(Vector3(world[2]))};
}

void Node::SetPosition(Vector3 position) {
    // `Parent()` is null directly below a root, where the world position is taken as the local
    // one.
    SetLocalPosition(Parent() ? parent->ToLocal(position) : position);
}

void Node::SetRotation(const Quaternion& rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's turn out of
    // the wanted rotation.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Node::LookAt(Vector3 point) {
    const Vector3 direction = Normalized(point - Position());
    if (direction != Vector3()) SetRotation(LookRotation(direction));
}

const Matrix& Node::WorldMatrix() const {
    if (worldStale) {
        Matrix local = glm::mat4_cast(localRotation);
        // Scaling the columns of the rotation applies the scale first, then the rotation, and the
        // position last.
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= localScale[axis];
        local[3] = glm::vec4(localPosition, 1);
        // Reading the parent brings its ancestors up to date first. A fresh node therefore never
        // hangs below a stale one, which lets `Moved` stop early.
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        worldStale = false;
        // Counts recalculations, not changes: ten moves between two readings raise it by one.
        ++transformVersion;
    }
    return worldMatrix;
}

Vector3 Node::ToLocal(Vector3 worldPoint) const {
    const Vector3 local = glm::inverse(glm::mat3(WorldMatrix())) * (worldPoint - Position());
    // A node scaled to nothing has no inverse: all of its space is one point.
    return IsFinite(local) ? local : Vector3();
}

std::uint32_t Node::TransformVersion() const {
    // Brings the matrix up to date first, since a pending move has not been counted yet.
    WorldMatrix();
    return transformVersion;
}

} // namespace Engine
