#pragma once

#include "engine/ui/Atlas.h"

#include <filesystem>
#include <memory>
#include <unordered_map>

namespace Engine::Ui {

/// The game's one typeface. For the toolkit's own use, through `PerRun`.
class Font {
public:
    /// Lengths are ems, from the pen on the baseline.
    struct Glyph {
        unsigned index = 0;
        float advance = 0;
        Box ink;
    };

    /// The one beside the program.
    Font();
    /// Throws, naming the file, when the font cannot be read.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// A character that the font lacks gets the glyph of the replacement character.
    const Glyph& Metrics(char32_t code);

    /// The glyph in white, grown by `outline`; both lengths are pixels. The raster's frame is in
    /// shares of the glyph's ink box.
    Raster Rasterise(unsigned glyph, float size, float outline);

private:
    struct Face;

    std::unique_ptr<Face> face;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace Engine::Ui
