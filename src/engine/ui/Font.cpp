/*
 * Measures and draws the glyphs of one typeface through FreeType. Metrics turns a character into a
 * glyph index, an advance and an ink box in ems, and caches them; Rasterise takes such an index
 * and draws it at a pixel size. Both load into the single glyph slot of the same face, so their
 * calls must not overlap.
 */
#include "engine/ui/Font.h"

#include "engine/host/Application.h"
#include "engine/ui/RichText.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <cmath>

namespace Engine::Ui {
namespace {

constexpr const char* kFontFile = "Mplus2-Black.otf";
/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

// The bearings give the top left corner with y pointing up, so the height comes off for the bottom
// edge.
Box InkOf(const FT_Glyph_Metrics& metrics, float unit) {
    const Vector2 topLeft(metrics.horiBearingX, metrics.horiBearingY);
    return {(topLeft - Vector2(0, metrics.height)) / unit, (topLeft + Vector2(metrics.width, 0)) / unit};
}

} // namespace

struct Font::Face {
    // The face needs no call of its own, because closing the library frees its faces. The stroker
    // goes first, while the library still lives.
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
};

Font::Font() : Font(Application::ProgramFolder() / kFontFile) {}

Font::Font(const std::filesystem::path& file) : face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face->library) || FT_New_Face(face->library, file.c_str(), 0, &face->face) ||
        FT_Stroker_New(face->library, &face->stroker))
        throw std::runtime_error("The font " + file.string() + " cannot be read");
}

Font::~Font() = default;

const Font::Glyph& Font::Metrics(char32_t code) {
    const auto [entry, isNew] = glyphs.try_emplace(code);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    // Index 0 means that the font has no such glyph, so the first candidate found wins.
    for (const char32_t candidate : {code, kReplacementCharacter, U'□', U'?'})
        if (glyph.index == 0) glyph.index = FT_Get_Char_Index(face->face, candidate);
    // On failure the entry stays cached without advance or ink, and is not tried again.
    if (FT_Load_Glyph(face->face, glyph.index, FT_LOAD_NO_SCALE)) return glyph;
    const float em = face->face->units_per_EM;
    glyph.advance = float(face->face->glyph->metrics.horiAdvance) / em;
    glyph.ink = InkOf(face->face->glyph->metrics, em);
    return glyph;
}

Raster Font::Rasterise(unsigned index, float size, float outline) {
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face->face, 0, std::lround(size * kSubpixels), 0, 0) ||
        FT_Load_Glyph(face->face, index, FT_LOAD_NO_HINTING) || FT_Get_Glyph(face->face->glyph, &glyph))
        return {};
    // Taken before the stroker grows the glyph, since the frame is relative to the bare ink.
    const Box ink = InkOf(face->face->glyph->metrics, kSubpixels);
    if (outline > 0) {
        FT_Stroker_Set(face->stroker, std::lround(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, face->stroker, false, true);
    }

    Raster raster;
    if (ink.Size().x > 0 && ink.Size().y > 0 &&
        !FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const FT_BitmapGlyphRec& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        raster.size = {drawn.bitmap.width, drawn.bitmap.rows};
        // With ink from 1 to 11 and a bitmap 14 wide whose left is -1, the frame runs from -0.2 to
        // 1.2.
        const Vector2 corner = Vector2(drawn.left, drawn.top - raster.size.y) - ink.min;
        raster.frame = {corner / ink.Size(), (corner + Vector2(raster.size)) / ink.Size()};
        for (int y = 0; y < raster.size.y; ++y)
            for (int x = 0; x < raster.size.x; ++x)
                raster.pixels.emplace_back(drawn.bitmap.buffer[y * drawn.bitmap.pitch + x]);
    }
    FT_Done_Glyph(glyph);
    return raster;
}

} // namespace Engine::Ui
