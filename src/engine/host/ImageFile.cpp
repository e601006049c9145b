/*
 * Moves pictures between SVG or PNG and the engine's RGBA bitmaps, with an SDL surface as the step
 * between. Both ways of drawing an SVG end in Draw; loading from a file first checks that the text
 * is there and complete. Saving wraps the bitmap's own pixels in a surface and hands that to the
 * PNG writer.
 */
#include "engine/host/ImageFile.h"

#include "engine/storage/Files.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace Engine::ImageFile {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Bitmap Draw(std::string_view svg, int width, int height, std::string_view name) {
    // The stream reads `svg` in place without copying it, so the text must outlive the stream. If
    // it cannot be made, the surface stays null too and the one check below covers both.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), int(svg.size())), SDL_RWclose);
    const Surface surface(source ? IMG_LoadSizedSVG_RW(source.get(), width, height) : nullptr,
                          SDL_FreeSurface);
    if (!surface) throw std::runtime_error(fmt::format("Cannot draw {}: {}", name, SDL_GetError()));

    // Takes its size from the surface, not from the request: keeping the proportions can leave one
    // side smaller than asked.
    Bitmap bitmap(surface->w, surface->h);
    // Rows of the surface may be padded, so each side passes its own pitch; the bitmap's rows are
    // packed.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * int(sizeof(Pixel)));
    return bitmap;
}

} // namespace

Bitmap DrawSvg(std::string_view svg, int width, int height) {
    return Draw(svg, width, height, "a picture");
}

Bitmap LoadSvg(const std::filesystem::path& file, int width, int height) {
    const std::optional<std::string> svg = Files::Read(file);
    if (!svg) throw std::runtime_error("Missing asset: " + file.string());
    if (!IsWholeSvg(*svg)) throw std::runtime_error("The picture " + file.string() + " is cut short");
    return Draw(*svg, width, height, file.string());
}

bool IsWholeSvg(std::string_view svg) {
    // Trailing blanks are ignored, so a final newline passes. Empty or blank text finds nothing
    // and counts as cut short, as does anything else after the closing tag.
    const std::size_t end = svg.find_last_not_of(" \t\r\n");
    return end != std::string_view::npos && svg.substr(0, end + 1).ends_with("</svg>");
}

// The surface borrows the pixels, and freeing it leaves them with the bitmap.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // SDL has no read-only surface; saving does not write to it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                              bitmap.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

} // namespace Engine::ImageFile
