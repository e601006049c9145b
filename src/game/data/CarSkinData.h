#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "game/data/AHardData.h"

namespace Tovrin::Parkora {

/// One body for each `CarType`.
struct CarSkinElement {
    std::vector<MeshPtr> arrSkins;

    MeshPtr GetMesh(int index) const;
};

/// The bodies and paints of the cars. An index out of range logs an error and gives the nearest entry.
class CarSkinData : public AHardData<CarSkinElement> {
public:
    static constexpr int kCarParkRow = 0;
    static constexpr int kParkedRow = 1;

    /// Meshes and textures are made by code, so this table is not read from a file.
    CarSkinData();

    const CarSkinElement& GetDataMesh(int item) const;
    TexturePtr GetTexture(int index) const;

    /// One for each `ColorType`.
    std::vector<TexturePtr> textColor;
};

} // namespace Tovrin::Parkora
