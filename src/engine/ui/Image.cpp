/*
 * Draws a sprite or a plain colour into a rectangle, whole or cut off at a fill amount. Paint
 * settles the box and the cut first, then asks the painter for the sprite's place in the atlas,
 * and finally draws up to nine quads, one for each pair of runs that Slice returns for the two
 * axes.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

#include <algorithm>

namespace Engine::Ui {
namespace {

/// A run along one axis: where it lies, and which share of the picture it shows.
struct Span {
    float from, to;
    float shareFrom, shareTo;
};

/// The three runs of a sliced axis, cut off at `limit`. Runs of no length are left out.
std::vector<Span> Slice(float from, float to, float border, float spriteSize, float limit) {
    // Borders wider than half the run are squeezed, not cropped: a run of 10 with a border of 8
    // gets two ends of 5, and the empty middle is dropped.
    const float edge = std::min(border, (to - from) / 2);
    const float share = border / spriteSize;
    std::vector<Span> spans;
    for (Span span : {Span{from, from + edge, 0, share}, Span{from + edge, to - edge, share, 1 - share},
                      Span{to - edge, to, 1 - share, 1}}) {
        const float end = std::min(span.to, limit);
        // This also keeps the division below from meeting a run of no length.
        if (end <= span.from) continue;
        // A run from 0 to 20 that shows shares 0 to 0.4 and is cut at 10 ends at share 0.2.
        span.shareTo = glm::mix(span.shareFrom, span.shareTo, (end - span.from) / (span.to - span.from));
        span.to = end;
        spans.push_back(span);
    }
    return spans;
}

} // namespace

void Image::Paint(Painter& painter) {
    const Sprite& shown = overrideSprite ? overrideSprite : sprite;
    const Vector2 border = shown ? shown.Border() : Vector2();
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    Box box = Rect().Rect();
    if (amount <= 0 || box.Size().x <= 0 || box.Size().y <= 0) return;

    if (shown && preserveAspect && border == Vector2()) {
        const Vector2 ratio = box.Size() / shown.Size();
        // The smaller ratio makes both sides fit: a 20 by 20 sprite in a 100 by 50 box is drawn 50
        // by 50.
        const Vector2 half = shown.Size() * std::min(ratio.x, ratio.y) / 2.f;
        box = {box.Center() - half, box.Center() + half};
    }
    const Vector2 limit = box.At(fill == Fill::FromBottom ? Vector2(1, amount) : Vector2(amount, 1));
    if (!shown) return painter.Fill({box.min, limit}, color);

    // An axis without a border is rasterised at the length that it is drawn at.
    const Vector2 rasterSize = glm::mix(box.Size(), shown.Size(), glm::greaterThan(border, Vector2()));
    const Box region = painter.SpriteRegion(shown, rasterSize, greyScale);
    // Shortened only after the raster size is settled, so a growing bar keeps asking for the same
    // raster.
    if (fill == Fill::Growing) box.max.x = limit.x;
    for (const Span& y : Slice(box.min.y, box.max.y, border.y, shown.Size().y, limit.y))
        for (const Span& x : Slice(box.min.x, box.max.x, border.x, shown.Size().x, limit.x))
            painter.Draw(CornersOf({{x.from, y.from}, {x.to, y.to}}),
                         {region.At({x.shareFrom, y.shareFrom}), region.At({x.shareTo, y.shareTo})}, color);
}

Image& AddImage(Node& parent, std::string name, const Placement& placement, Sprite sprite, Color color) {
    auto& image = AddRect(parent, std::move(name), placement).Owner().Add<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Image& AddBlocker(Node& parent, std::string name, Color color) {
    Image& image = AddImage(parent, std::move(name), Stretch(), {}, color);
    image.raycastTarget = true;
    return image;
}

} // namespace Engine::Ui
