/*
 * Keeps a picture in main memory and uploads it on the first bind that finds no texture object
 * behind the handle; later binds only select it.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace Engine {

std::shared_ptr<Texture> Texture::Solid(Color color) {
    return std::make_shared<Texture>(Bitmap(1, 1, Pixel::From(color)));
}

std::optional<Color> Texture::SolidColor() const {
    if (bitmap.pixels.size() != 1) return std::nullopt;
    return bitmap.pixels.front().ToColor();
}

void Texture::Bind() const {
    // Asked before `Name()`: once the name has been used for binding, a new texture could no
    // longer be told from a filled one.
    const bool upToDate = handle.Exists();
    glBindTexture(GL_TEXTURE_2D, handle.Name());
    if (upToDate) return;

    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace Engine
