/*
 * Hands each part of a mesh to the draw list with the material it wears. Reading and swapping
 * materials go to the source's list while there is one, and to the renderer's own otherwise.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

#include <algorithm>

namespace Engine {

MeshRenderer::MeshRenderer(MeshPtr shown, const std::vector<Material>& worn) : mesh(std::move(shown)) {
    for (const Material& material : worn)
        materials.push_back(std::make_unique<Material>(material));
    if (!worn.empty()) return;
    // At least one material is kept even without a mesh, as `AddTo` and `FirstMaterial` count on a
    // list that is not empty.
    materials.resize(mesh ? std::max(mesh->PartCount(), 1) : 1);
    std::ranges::generate(materials, [] { return std::make_unique<Material>(); });
}

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Drawable(other), mesh(other.mesh), materialSource(other.materialSource) {
    // Copies the materials themselves, so that the two renderers' own can change apart.
    for (const auto& material : other.materials)
        materials.push_back(std::make_unique<Material>(*material));
}

std::vector<Material*> MeshRenderer::Materials() const {
    std::vector<Material*> all;
    for (const auto& material : Shared())
        all.push_back(material.get());
    return all;
}

void MeshRenderer::SwapMaterials(int first, int second) {
    MaterialList& worn = materialSource ? materialSource->materials : materials;
    std::swap(worn.at(first), worn.at(second));
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Owner().WorldMatrix());
}

void MeshRenderer::AddTo(DrawList& list) const {
    if (!mesh) return;
    const Matrix& transform = Owner().WorldMatrix();
    if (!list.Sees(mesh->LocalBounds(), transform)) return;
    const MaterialList& worn = Shared();
    // With 2 materials, part 2 takes index min(2, 1) = 1, the last.
    for (int part = 0; part < mesh->PartCount(); ++part)
        list.Add(*mesh, part, *worn[std::min<std::size_t>(part, worn.size() - 1)], transform, SortingOrder());
}

} // namespace Engine
