#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <string_view>

/// Pictures in and out. A failure throws `std::runtime_error`, naming the file if there is one.
namespace Engine::ImageFile {

/// Draws SVG text as large as fits `width` by `height` in its own proportions; 0 leaves a side
/// free, and two zeros give the picture's own size.
Bitmap DrawSvg(std::string_view svg, int width = 0, int height = 0);
/// The same from a file, which must hold the whole document.
Bitmap LoadSvg(const std::filesystem::path& file, int width = 0, int height = 0);

/// Whether SVG text closes its root element. The rasteriser would draw the half that is there of
/// one cut short, without a word.
bool IsWholeSvg(std::string_view svg);

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace Engine::ImageFile
