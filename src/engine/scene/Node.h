#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// Fills a node that is still asleep: adds components and children, and wires their fields.
using Builder = std::function<void(Node&)>;

/// An object of the scene: a name, a place in the tree, a transform and some components.
///
/// The scene owns every node. A destroyed node is freed only between frames, so a plain
/// reference is good for the current call; keep a `Ref` for longer. Main thread only.
class Node final : public Object {
public:
    /// A new, active, empty node under `parent`, or at the top of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);

    /// A new node that `build` fills whole before any of it wakes.
    static Node& Build(std::string name, Node* parent, const Builder& build);

    Node(const Node&) = delete;
    ~Node() override;

    Node& AddChild(std::string name, Vector3 localPosition = {});

    /// A copy of this node and its descendants under `parent`, with the same local transform and
    /// every component that can be copied (see `Component::Copy`).
    Node& Copy(Node* parent) const;

    /// Destroys the node and its descendants at the end of the frame.
    void Destroy();

    /// Moves the node to the top of the tree that no scene load touches.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string name) { this->name = std::move(name); }

    bool ActiveSelf() const { return activeSelf; }
    /// Whether the node and all its ancestors are active.
    bool IsActive() const { return active; }
    void SetActive(bool active);

    // The tree

    /// Nothing for a node at the top of the scene.
    Node* Parent() const;
    /// Becomes the last child of `parent`, or goes to the top of the scene.
    void SetParent(Node* parent, bool keepWorldPlacement = true);
    /// Copy the list before running anything that may change it.
    const std::vector<Node*>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsWithin(const Node& ancestor) const;
    /// The first descendant of that name, active or not.
    Node* Find(std::string_view name) const;

    // Components

    /// Adds a `T`. On an active node it wakes at once.
    template <std::derived_from<Component> T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// Every `T` on this node and its descendants, in tree order. Without `includeInactive`,
    /// branches that are switched off are skipped; this also works on a tree that is being built.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        ForEachComponent(includeInactive, [&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }

    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        const std::vector<T*> found = GetAllInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    /// The `T` on this node or its nearest ancestor that has one.
    template <class T>
    T* GetInParent() const {
        for (const Node* node = this; node; node = node->parent)
            if (T* match = node->Get<T>()) return match;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The transform

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEuler() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalEuler(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const;
    Vector3 WorldEuler() const { return ToEuler(Rotation()); }
    /// The lengths of the node's axes in the world.
    Vector3 WorldScale() const;
    Vector3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);
    void LookAt(Vector3 point);

    const Matrix& WorldMatrix() const;
    Vector3 ToWorld(Vector3 localPoint) const { return WorldMatrix() * glm::vec4(localPoint, 1); }
    Vector3 ToLocal(Vector3 worldPoint) const;

    /// Differs from its last reading whenever the world transform may have changed since.
    std::uint32_t TransformVersion() const;

private:
    friend class World;

    explicit Node(std::string name) : name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    void CopyInto(Node& copy, NodeCopies& copies) const;
    void ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit) const;
    void RefreshActive();
    void PropagateActive(std::vector<Ref<Component>>& affected);
    void Link(Node* parent);
    void Moved();

    std::string name;
    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    mutable Matrix worldMatrix;
    mutable std::uint32_t transformVersion = 0;
    mutable bool worldStale = true;

    bool activeSelf = true;
    bool active = false;
    bool asleep = false; ///< Being built or destroyed: inactive whatever `activeSelf` says.
    bool isRoot = false;
    bool dying = false;
};

/// Tells a copied component what became of each node and component of the original tree.
class NodeCopies {
public:
    /// Points `reference` at its object's copy, if that object was copied.
    template <class T>
    void Rewire(Ref<T>& reference) const {
        for (const auto& [original, copy] : pairs)
            if (original == reference.Id()) return void(reference = static_cast<T*>(copy));
    }

private:
    friend class Node;

    std::vector<std::pair<ObjectId, Object*>> pairs;
};

} // namespace Engine
