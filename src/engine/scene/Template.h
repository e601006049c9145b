#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// A recipe for a node. It is a cheap value, equal only to its own copies; the default is empty.
class Template {
public:
    Template() = default;
    Template(std::string name, Builder build)
        : recipe(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(build)})) {}

    explicit operator bool() const { return bool(recipe); }
    bool operator==(const Template&) const = default;
    bool operator<(const Template& other) const { return recipe < other.recipe; }

    /// Builds one under `parent`, or at the top of the scene. `adjust` runs before it wakes.
    Node& Instantiate(Node* parent = nullptr, const Builder& adjust = {}) const;

private:
    struct Recipe {
        std::string name;
        Builder build;
    };

    std::shared_ptr<const Recipe> recipe;
};

} // namespace Engine
