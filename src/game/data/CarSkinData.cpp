/*
 * Builds the car bodies and paints once, in the constructor, and hands them out by index. All
 * three lookups go through Nearest, which needs a list with at least one entry.
 */
#include "game/data/CarSkinData.h"

#include "game/data/Geometry.h"

#include <algorithm>

namespace Tovrin::Parkora {
namespace {

template <class T>
const T& Nearest(const std::vector<T>& entries, int index, std::string_view error) {
    // With three entries, 5 becomes 2 and -1 becomes 0; a changed index is what marks the error.
    const int nearest = std::clamp(index, 0, int(entries.size()) - 1);
    if (nearest != index) Logs::LogError(error);
    return entries[nearest];
}

} // namespace

MeshPtr CarSkinElement::GetMesh(int index) const {
    return Nearest(arrSkins, index, "Index out of range");
}

CarSkinData::CarSkinData() {
    data.resize(2);
    for (const CarType type : kCarTypes) {
        // Bodies are appended in the order of kCarTypes, which matches the enum's values, so a
        // CarType cast to int finds its own body.
        data[kCarParkRow].arrSkins.push_back(Art::ClosedCarMesh(Geometry::SizeOf(type)));
        data[kParkedRow].arrSkins.push_back(Art::OpenCarMesh(Geometry::SizeOf(type)));
    }
    for (int color = 0; color < kColorCount; ++color)
        textColor.push_back(Art::PaintTexture(color));
}

const CarSkinElement& CarSkinData::GetDataMesh(int item) const {
    return Nearest(data, item, "Item out of range");
}

TexturePtr CarSkinData::GetTexture(int index) const {
    return Nearest(textColor, index, "Index out of range");
}

} // namespace Tovrin::Parkora
