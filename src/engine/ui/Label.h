#pragma once

#include "engine/ui/Graphic.h"

#include <array>
#include <optional>

namespace Engine::Ui {

/// Lengths are canvas units.
struct TextStyle {
    float size = 50;
    /// Where in the rectangle the text sits.
    Vector2 alignment = Anchor::kCenter;
    /// Whether lines break at the rectangle's width.
    bool wrap = false;
    /// Whether a text too large for its rectangle is made smaller, instead of overflowing.
    bool shrinkToFit = true;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// How far a second copy of the outline is dropped, to give the letters depth.
    float drop = 0;

    bool operator==(const TextStyle&) const = default;
};

/// One character that leaves ink, as laid out in its label's space.
struct Character {
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> corners;
    float baseline = 0;
    unsigned glyph = 0;
    /// Set by a colour tag.
    std::optional<Color> color;
};

/// UTF-8 text, with tags such as "<color=red>" or "<color=#ff8800>" and "</color>". Bad bytes
/// and characters that the font lacks show as a replacement character. It is laid out only when
/// it is drawn or measured, so setting the text costs next to nothing.
class Label : public Graphic {
public:
    TextStyle style;

    const std::string& Text() const { return text; }
    void SetText(std::string text);
    /// The text without its tags, as valid UTF-8.
    std::string PlainText() const;

    /// The size that the text needs at its full size, wrapped to the rectangle if it wraps.
    Vector2 PreferredSize() const;
    /// The box around the lines as they are laid out.
    Box TextBounds();

    /// The corners may be moved; they stay so until the text, style or rectangle changes.
    std::vector<Character>& Characters();
    /// Lays the text out afresh, which undoes any such moves.
    void Rebuild();

    void Paint(Painter& painter) override;

private:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Label>(*this); }

    std::string text;

    std::optional<std::pair<TextStyle, Box>> builtFor;
    std::vector<Character> characters;
    Box bounds;
    float fittedSize = 0;
};

/// A new child of `parent` that shows `text`. It catches no taps.
Label& AddLabel(Node& parent, std::string name, const Placement& placement, std::string text,
                const TextStyle& style = {}, Color color = kWhite);

} // namespace Engine::Ui
