#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>

namespace Engine::Ui {

/// A vector picture, rasterised when it is drawn at the size that it then has. It is a cheap
/// value; the default is empty. Main thread only.
class Sprite {
public:
    Sprite() = default;

    /// The asset "<path>.svg". One that is missing, cut short or without a size logs an error that
    /// names it, and is empty.
    static Sprite Load(const std::string& path);

    /// The picture of an SVG document whose root has a `width` and a `height`. With a `border`
    /// it is nine-sliced: that much of each side keeps its size, and the middle stretches.
    static Sprite FromSvg(std::string svg, Vector2 border = {});

    explicit operator bool() const { return bool(data); }
    bool operator==(const Sprite&) const = default;

    /// These need a sprite that is not empty. Sizes are canvas units.
    Vector2 Size() const { return data->size; }
    Vector2 Border() const { return data->border; }
    /// The document, stretched to exactly that many pixels.
    std::string SvgAt(int width, int height) const;
    /// The same for all sprites of one document.
    std::size_t Hash() const { return data->hash; }

private:
    struct Data {
        std::string svg;
        Vector2 size;
        Vector2 border;
        std::size_t hash;
    };

    std::shared_ptr<const Data> data;
};

} // namespace Engine::Ui
