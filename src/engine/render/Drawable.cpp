/*
 * Keeps the list that the renderer walks each frame: enabling a component appends it, and
 * disabling takes it out again.
 */
#include "engine/render/Drawable.h"

#include "engine/base/PerRun.h"

namespace Engine {
namespace {

struct Drawables {
    std::vector<Drawable*> shown;
};

} // namespace

std::span<Drawable* const> Drawable::Shown() {
    return PerRun<Drawables>().shown;
}

void Drawable::OnEnable() {
    PerRun<Drawables>().shown.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(PerRun<Drawables>().shown, this);
}

} // namespace Engine
