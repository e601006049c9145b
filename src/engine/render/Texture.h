#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Gl.h"

#include <memory>
#include <optional>

namespace Engine {

/// A picture to draw with, filtered linearly and clamped at its edges. It goes to the graphics
/// card when it is first bound. The coordinate v = 0 is its top row.
class Texture {
public:
    explicit Texture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}

    /// One pixel of `color`. The renderer folds such a texture into the material's colour.
    static std::shared_ptr<Texture> Solid(Color color);
    std::optional<Color> SolidColor() const;

    int Width() const { return bitmap.width; }
    int Height() const { return bitmap.height; }
    const Bitmap& Pixels() const { return bitmap; }

    /// Binds to the active texture unit.
    void Bind() const;

private:
    Bitmap bitmap;
    mutable Gl::Handle handle{Gl::Kind::Texture};
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace Engine
