#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Shows a mesh at its node. Part i of the mesh takes material i, or the last one if there are
/// fewer. The materials are this renderer's own; renderers of one mesh still share draw calls.
class MeshRenderer : public Drawable {
public:
    /// Without `materials` it gets a white, lit one for each part, and one at least.
    explicit MeshRenderer(MeshPtr mesh = {}, const std::vector<Material>& materials = {});
    MeshRenderer(MeshPtr mesh, const Material& material)
        : MeshRenderer(std::move(mesh), std::vector{material}) {}
    MeshRenderer(const MeshRenderer& other);

    const MeshPtr& GetMesh() const { return mesh; }
    void SetMesh(MeshPtr mesh) { this->mesh = std::move(mesh); }

    std::vector<Material*> Materials() const;
    Material& FirstMaterial() const { return *Shared().front(); }
    Material& LastMaterial() const { return *Shared().back(); }
    void SwapMaterials(int first, int second);

    /// Wears the materials of `source` for as long as that lives, as a limb does its body's.
    void ShareMaterialsOf(MeshRenderer& source) { materialSource = source; }

    /// The axis-aligned box around the mesh in the world.
    Bounds WorldBounds() const;

    void AddTo(DrawList& list) const override;

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<MeshRenderer>(*this); }
    void Rewire(const NodeCopies& copies) override { copies.Rewire(materialSource); }

private:
    using MaterialList = std::vector<std::unique_ptr<Material>>;

    const MaterialList& Shared() const { return materialSource ? materialSource->materials : materials; }

    MeshPtr mesh;
    MaterialList materials;
    Ref<MeshRenderer> materialSource;
};

} // namespace Engine
