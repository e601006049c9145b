/*
 * Supplies what the models share: solid-colour textures, child nodes that show a mesh, and soft
 * ground shadows. Textures are made on first use and kept for the run, while shadow meshes go
 * through the mesh cache.
 */
#include "art/Models.h"

#include "art/Palette.h"
#include "engine/base/PerRun.h"

#include <fmt/format.h>

namespace Art {

using namespace Engine;

namespace {

struct PaintTextures {
    std::array<TexturePtr, Palette::kNine.size()> textures;
};

} // namespace

TexturePtr PaintTexture(int index) {
    // `at` throws on an index outside the nine colours, so the unchecked `kNine[index]` below
    // never sees one.
    TexturePtr& texture = PerRun<PaintTextures>().textures.at(index);
    if (!texture) texture = Texture::Solid(Palette::kNine[index]);
    return texture;
}

MeshRenderer& AddModel(Node& parent, std::string name, MeshPtr mesh, Shader shader) {
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh));
    for (Material* material : renderer.Materials())
        material->shader = shader;
    return renderer;
}

MeshPtr ShadowMesh(Vector2 size, float radius) {
    // The name carries all three dimensions, because the cache tells meshes apart by name alone.
    return CachedMesh(fmt::format("Shadow {} {} {}", size.x, size.y, radius), [&](MeshBuilder& mesh) {
        // The rounder and larger it is, the more its corners would show.
        const int cornerSteps = radius > 1 ? 6 : size.x == size.y ? 2 : 1;
        // A radius of 0.26 blurs by 0.13, one of 2 by 0.8.
        const float blur = radius > 1 ? radius * 0.4f : std::min(radius * 0.5f, 0.16f);
        mesh.Paint(kShadowColor).At({0, 0.02f, 0}).Blot(size, radius, blur, cornerSteps);
    });
}

MeshRenderer& AddShadow(Node& parent, MeshPtr mesh) {
    MeshRenderer& shadow = AddModel(parent, "Shadow", std::move(mesh), Shader::Decal);
    // Over the marks on the ground.
    shadow.SetSortingOrder(1);
    return shadow;
}

} // namespace Art
