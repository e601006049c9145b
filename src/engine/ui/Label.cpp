/*
 * Lays out tagged text in a rectangle and draws it glyph by glyph. Characters is the gate to the
 * layout: it calls Rebuild when the text, the layout part of the style or the rectangle has
 * changed, and TextBounds and Paint go through it. Rebuild breaks the text into lines measured in
 * ems, shrinks them until they fit, and stores the corners of each inked glyph. PreferredSize
 * measures separately and leaves the stored layout alone.
 */
#include "engine/ui/Label.h"

#include "engine/base/PerRun.h"
#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RichText.h"

#include <algorithm>
#include <limits>

namespace Engine::Ui {
namespace {

// In ems. A line is centred on its capitals, which is what looks centred on a button.
constexpr float kLineHeight = 1.2f;
constexpr float kCapHeight = 0.73f;

// The size is tested before each step, so the last step may land just under the smallest share;
// from full size that takes at most 28 steps.
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.25f;

struct Line {
    std::size_t begin, end;
    float width; ///< In ems.
};

struct Paragraph {
    std::vector<Line> lines;
    Vector2 size; ///< In ems.
};

/// Breaks at spaces, and inside a word only when it is longer than a line.
Paragraph BreakLines(const std::vector<RichCharacter>& text, float maxWidth) {
    Font& font = PerRun<Font>();
    Paragraph paragraph;
    // Running up to and including the text's size gives an empty text, or one that ends in a
    // newline, a last empty line that still has height.
    for (std::size_t next = 0; next <= text.size();) {
        Line line{next, next, 0};
        std::optional<Line> upToSpace;
        std::size_t skipped = 1;
        for (; line.end < text.size() && text[line.end].code != '\n'; ++line.end) {
            // Noted before the space is added, so the line's width leaves the space out. With a
            // limit of 3 and characters 1 wide, "ab cd" overflows at "c", falls back to "ab" with
            // width 2, and goes on at "c".
            if (text[line.end].code == ' ') upToSpace = line;
            const float advance = font.Metrics(text[line.end].code).advance;
            // A line takes at least one character however narrow the limit is; otherwise the outer
            // loop would never advance.
            if (line.width + advance > maxWidth && line.end > line.begin) {
                line = upToSpace.value_or(line);
                skipped = upToSpace ? 1 : 0;
                break;
            }
            line.width += advance;
        }
        next = line.end + skipped;
        paragraph.lines.push_back(line);
        paragraph.size = {std::max(paragraph.size.x, line.width), paragraph.size.y + kLineHeight};
    }
    return paragraph;
}

Paragraph BreakLines(const std::vector<RichCharacter>& text, const TextStyle& style, float width,
                     float size) {
    return BreakLines(text, style.wrap ? width / size : std::numeric_limits<float>::infinity());
}

} // namespace

void Label::SetText(std::string text) {
    // Setting an equal text keeps the layout, and with it any moved corners.
    if (text != this->text) builtFor.reset();
    this->text = std::move(text);
}

std::string Label::PlainText() const {
    return ToUtf8(ParseRichText(text));
}

Vector2 Label::PreferredSize() const {
    return BreakLines(ParseRichText(text), style, Rect().Size().x, style.size).size * style.size;
}

Box Label::TextBounds() {
    Characters();
    return bounds;
}

std::vector<Character>& Label::Characters() {
    // The outline moves nothing, so a change of it must not undo moved corners.
    const auto layoutOf = [](const TextStyle& s) {
        return std::tie(s.size, s.alignment, s.wrap, s.shrinkToFit);
    };
    // The text is not compared here, because SetText drops builtFor when it changes.
    if (!builtFor || layoutOf(builtFor->first) != layoutOf(style) || builtFor->second != Rect().Rect())
        Rebuild();
    return characters;
}

void Label::Rebuild() {
    const Box rect = Rect().Rect();
    const std::vector<RichCharacter> rich = ParseRichText(text);
    builtFor = {style, rect};

    fittedSize = style.size;
    Paragraph paragraph = BreakLines(rich, style, rect.Size().x, fittedSize);
    // Half a unit of excess is tolerated. Height counts only from the second line on, so a single
    // line is never shrunk for being too tall.
    const auto overflows = [&] {
        const Vector2 excess = paragraph.size * fittedSize - rect.Size();
        return excess.x > 0.5f || (excess.y > 0.5f && paragraph.lines.size() > 1);
    };
    while (style.shrinkToFit && overflows() && fittedSize > style.size * kSmallestShare) {
        fittedSize *= kShrinkStep;
        // Wrapped again at each size, because a smaller size fits more ems into the same width.
        paragraph = BreakLines(rich, style, rect.Size().x, fittedSize);
    }

    const Vector2 size = paragraph.size * fittedSize;
    // The same share of the text and of the rectangle meet: text 40 wide, centred in a rectangle
    // from 0 to 100, starts at 50 - 20 = 30.
    bounds.min = rect.At(style.alignment) - size * style.alignment;
    bounds.max = bounds.min + size;

    Font& font = PerRun<Font>();
    characters.clear();
    // The first baseline lies 0.965 em below the top, which leaves 0.235 em free both above the
    // capitals and below the baseline.
    Vector2 pen{0, bounds.max.y - (kLineHeight + kCapHeight) / 2 * fittedSize};
    for (const Line& line : paragraph.lines) {
        pen.x = bounds.min.x + (size.x - line.width * fittedSize) * style.alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Font::Glyph& glyph = font.Metrics(rich[i].code);
            const Box ink{pen + glyph.ink.min * fittedSize, pen + glyph.ink.max * fittedSize};
            // Characters without ink, such as spaces, only move the pen, so positions in this list
            // do not match positions in the text.
            if (ink.Size().x > 0 && ink.Size().y > 0)
                characters.push_back({CornersOf(ink), pen.y, glyph.index, rich[i].color});
            pen.x += glyph.advance * fittedSize;
        }
        pen.y -= kLineHeight * fittedSize;
    }
}

void Label::Paint(Painter& painter) {
    if (Characters().empty()) return;
    // Outline and drop shrink along with the letters. The call above has already brought
    // fittedSize up to date.
    const float shrink = fittedSize / style.size;
    const auto paintOutlines = [&](float drop) {
        for (const Character& character : characters) {
            Corners corners = character.corners;
            for (Vector2& corner : corners)
                corner.y -= drop * shrink;
            painter.DrawGlyph(character.glyph, corners, fittedSize, style.outline * shrink,
                              style.outlineColor * Color(1, 1, 1, color.a));
        }
    };
    // Dropped outlines come first, then outlines, then faces, each for the whole text, so that no
    // outline covers a neighbouring letter.
    if (style.drop > 0) paintOutlines(style.drop);
    if (style.outline > 0) paintOutlines(0);
    for (const Character& character : characters)
        painter.DrawGlyph(character.glyph, character.corners, fittedSize, 0,
                          character.color ? *character.color * Color(1, 1, 1, color.a) : color);
}

Label& AddLabel(Node& parent, std::string name, const Placement& placement, std::string text,
                const TextStyle& style, Color color) {
    auto& label = AddRect(parent, std::move(name), placement).Owner().Add<Label>();
    label.SetText(std::move(text));
    label.style = style;
    label.color = color;
    return label;
}

} // namespace Engine::Ui
