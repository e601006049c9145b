#pragma once

#include "engine/render/Gl.h"
#include "engine/ui/RectTransform.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <map>
#include <optional>

namespace Engine::Ui {

/// Pixels with premultiplied alpha, top row first.
struct Raster {
    glm::ivec2 size;
    std::vector<glm::u8vec4> pixels;
    /// What the pixels cover, in shares of the thing that they show.
    Box frame{{0, 0}, {1, 1}};
};

/// The one texture that holds every rasterised sprite and glyph. Bind it before any other use.
class Atlas {
public:
    static constexpr int kLargestRaster = 1500;

    struct Key {
        enum class Kind { Sprite, GreySprite, Glyph } kind;
        std::size_t source;
        int a, b; ///< A sprite's width and height; a glyph's size and outline.

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Box region; ///< Texture coordinates of the bottom left and the top right.
        Box frame;
    };

    /// Starts empty if the texture has yet to be made in this context.
    void Bind();
    const Entry* Find(const Key& key) const;
    /// Nothing when there is no room.
    const Entry* Add(const Key& key, const Raster& raster);
    /// Forgets every entry, and grows if it still may.
    void MakeRoom();

private:
    struct Shelf {
        int y, height, used;
    };

    void Reset();
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    Gl::Handle texture{Gl::Kind::Texture};
    int side = 2048;
    std::vector<Shelf> shelves;
    std::map<Key, Entry> entries;
};

} // namespace Engine::Ui
