/*
 * Packs rasters into one texture, side by side on horizontal shelves, and remembers by key where
 * each one lies. The GL calls act on the bound texture, so `Bind` has to come first. When `Add`
 * finds no place, `MakeRoom` empties the atlas, after which every raster must be added again and
 * entry pointers obtained earlier are invalid.
 */
#include "engine/ui/Atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine::Ui {
namespace {

constexpr int kLargestSide = 4096;
/// Clear pixels around each raster, so that filtering never reads its neighbour.
constexpr int kGutter = 1;
constexpr int kShelfStep = 8;

} // namespace

void Atlas::Bind() {
    // Asked before binding: a new texture has no storage yet, and entries kept from an earlier one
    // would not match it.
    const bool isNew = !texture.Exists();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    if (isNew) Reset();
}

void Atlas::Reset() {
    shelves.clear();
    entries.clear();
    // The null data leaves the contents undefined, so `Add` uploads the clear gutter along with
    // each raster.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

const Atlas::Entry* Atlas::Find(const Key& key) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : &entry->second;
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    // Rounds up to a multiple of 8, so 21 becomes 24. Shelves from 24 to 36 high then qualify,
    // which limits the height wasted.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& shelf) {
        return shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + size.x <= side;
    });
    if (shelf == shelves.end()) {
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (y + height > side || size.x > side) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {y, height, 0});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

const Atlas::Entry* Atlas::Add(const Key& key, const Raster& raster) {
    const glm::ivec2 size = raster.size + 2 * kGutter;
    const std::optional<glm::ivec2> place = Reserve(size);
    if (!place) return nullptr;

    std::vector<glm::u8vec4> padded(size.x * size.y);
    // Turns the rows over, since GL counts them from the bottom. Of three rows, the first lands in
    // row 3 of 5 and the last in row 1.
    for (int y = 0; y < raster.size.y; ++y)
        std::copy_n(raster.pixels.begin() + y * raster.size.x, raster.size.x,
                    padded.begin() + (size.y - 1 - kGutter - y) * size.x + kGutter);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.data());

    const Vector2 corner = *place + kGutter;
    return &(
        entries[key] = {{corner / float(side), (corner + Vector2(raster.size)) / float(side)}, raster.frame});
}

void Atlas::MakeRoom() {
    GLint supported = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &supported);
    // At the limit the side stays as it is, and room comes from the emptying alone.
    side = std::min({side * 2, kLargestSide, supported});
    Reset();
}

} // namespace Engine::Ui
