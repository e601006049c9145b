/*
 * Draws the look of the user interface in code. `Drawing` stacks rounded rectangles as SVG text
 * and turns them into sprites with fixed borders and a stretching middle. The `Add` functions
 * combine these sprites with labels and icons into buttons, panels, bars and fields, and take most
 * sizes as shares of the height in the placement. `LipOf` and `ShadowOf` serve both the pictures
 * and the layout, which keeps captions and icons centred on the raised face and not on the whole
 * picture.
 */
#include "art/Skin.h"

#include <fmt/format.h>

#include <algorithm>

namespace Art::Skin {
namespace {

using namespace Engine;
using Palette::kNavy;

constexpr const char* kCaption = "Caption";
constexpr float kLine = 6;
/// The part of a sliced picture that stretches.
constexpr float kMiddle = 16;
constexpr float kPanelRadius = 64;
constexpr float kPanelLip = 22;
constexpr Color kTrack = Rgb(0x3b466f, 0.92f);

std::string Hex(Color color) {
    // Components must lie within 0 and 1, as a larger one would take more than two digits. Alpha
    // is left out; callers write it as a separate opacity.
    const glm::ivec4 bytes = glm::round(color * 255.f);
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

/// A picture made of rounded rectangles; y grows downwards.
class Drawing {
public:
    explicit Drawing(Vector2 size) : size(size) {}

    /// Fills all but the given margins, shading from `top` to `bottom`.
    Drawing& Plate(float side, float above, float below, float radius, Color top, Color bottom) {
        // Counts up before use, so that each gradient in the picture gets an id of its own, from
        // g1 on.
        ++gradients;
        // The gradient is given in the picture's coordinates, so it spans just this plate, from
        // its top edge to its bottom edge.
        body += fmt::format(
            R"(<linearGradient id="g{}" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{}" y2="{}">)"
            R"(<stop offset="0" stop-color="{}" stop-opacity="{}"/>)"
            R"(<stop offset="1" stop-color="{}" stop-opacity="{}"/></linearGradient>)",
            gradients, above, size.y - below, Hex(top), top.a, Hex(bottom), bottom.a);
        return Shape(side, above, below, radius, fmt::format("fill=\"url(#g{})\"", gradients));
    }
    Drawing& Plate(float side, float above, float below, float radius, Color color) {
        return Shape(side, above, below, radius,
                     fmt::format(R"(fill="{}" fill-opacity="{}")", Hex(color), color.a));
    }

    // `border` is the part along the edges that keeps its size when the sprite is stretched.
    Ui::Sprite ToSprite(Vector2 border) const {
        return Ui::Sprite::FromSvg(
            fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", size.x, size.y, body), border);
    }

private:
    Drawing& Shape(float side, float above, float below, float radius, const std::string& paint) {
        // Later shapes cover earlier ones, so a picture is built from back to front.
        const Vector2 extent = size - Vector2(2 * side, above + below);
        // The radius is cut to half the shorter side, so an oversized one yields a capsule or a
        // circle.
        body += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", side, above,
                            extent.x, extent.y, std::min({radius, extent.x / 2, extent.y / 2}), paint);
        return *this;
    }

    Vector2 size;
    std::string body;
    int gradients = 0;
};

// Replaces the alpha of the colour; it does not multiply it.
Color Faded(Color color, float alpha) {
    return {Vector3(color), alpha};
}

// A placement without a positive height, such as one that stretches, counts as `kTouchSize` high.
float HeightOf(const Ui::Placement& placement) {
    return placement.size.y > 0 ? placement.size.y : kTouchSize;
}

float ShadowOf(float height) {
    // A height of 100 gives 5.5; from about 182 on it stays at 10.
    return std::min(height * 0.055f, 10.f);
}

float LipOf(float height) {
    // A height of 100 gives 8.5; from about 212 on it stays at 18.
    return std::min(height * 0.085f, 18.f);
}

/// The part of a raised surface above its lip and shadow.
Ui::Placement FaceOf(float height, float sideMargin) {
    return Ui::Stretch(sideMargin, LipOf(height) + ShadowOf(height), sideMargin, 0);
}

// Stacks, from back to front, the shadow, the navy outline, the lip, a light edge and the face. At
// a height of 100 with a line of 6, the shadow takes 5.5 and the lip 8.5, so the face ends 20
// above the bottom. It starts at 9, which leaves 3 of the light edge in sight. Inner radii are
// smaller by the line, so that the outline keeps its width around corners.
Drawing RaisedDrawing(const Tone& tone, Vector2 size, float radius, float line) {
    const float shadow = ShadowOf(size.y);
    const float faceBelow = shadow + line + LipOf(size.y);
    const float shineAbove = line + size.y * 0.03f;
    return Drawing(size)
        .Plate(0, shadow, 0, radius, Faded(kNavy, 0.28f))
        .Plate(0, 0, shadow, radius, kNavy)
        .Plate(line, line, shadow + line, radius - line, tone.lip)
        .Plate(line, line, faceBelow, radius - line, glm::mix(tone.top, kWhite, 0.55f), tone.bottom)
        .Plate(line, shineAbove, faceBelow, radius - line, tone.top, tone.bottom);
}

/// A capsule with an outline and no lip.
Ui::Sprite Capsule(float height, float line, Color top, Color bottom, float margin = 0) {
    // Half the height rounds the ends fully. They belong to the border, so only the straight
    // middle stretches.
    const float border = height / 2;
    // `line > 0` becomes an alpha of 1 or 0, so without a line the outline plate is invisible.
    // `margin` leaves empty space above and below.
    return Drawing({2 * border + kMiddle, height})
        .Plate(0, margin, margin, border, Faded(kNavy, line > 0))
        .Plate(line, margin + line, margin + line, border, top, bottom)
        .ToSprite({border, 0});
}

// Passes the height as the radius, which `Shape` cuts down to a circle. At 120 the shadow takes
// 6.6, so the disc is 113.4 both ways.
Ui::Sprite Disc(const Tone& tone, Vector2 size) {
    // The shadow takes some of the height, so the disc is narrower than its picture by as much.
    return RaisedDrawing(tone, {size.x - ShadowOf(size.y), size.y}, size.y, kLine).ToSprite({});
}

/// Keeps an icon and the caption after it centred as a pair.
class IconAndCaption : public Ui::Label {
public:
    // Must be set before the first `Paint`, which uses it without a check.
    Ref<Ui::RectTransform> icon;

    void Paint(Ui::Painter& painter) override {
        // The icon is a later sibling, so it is in place before it is drawn.
        const float gap = Text().empty() ? 0 : icon->Size().x * 0.2f;
        // Ends the icon one gap before the text's left edge. If the text starts at -60 and the
        // icon is 50 wide, the icon's middle goes to -60 - 10 - 25 = -95 from the label's
        // position.
        const float x = Rect().AnchoredPosition().x + TextBounds().min.x - gap - icon->Size().x / 2;
        icon->SetAnchoredPosition({x, 0});
        Label::Paint(painter);
    }

private:
    // The copy still refers to the icon of its source, until `Rewire` passes that reference
    // through `copies`.
    std::unique_ptr<Component> Copy() const override { return std::make_unique<IconAndCaption>(*this); }
    void Rewire(const NodeCopies& copies) override { copies.Rewire(icon); }
};

Ui::Button& WithIcon(Ui::Button& button, float height, const std::string& icon, float share) {
    // Half of what lies below the face moves the icon from the picture's middle to the face's: 7
    // at a height of 100.
    const float lift = (LipOf(height) + ShadowOf(height)) / 2;
    Ui::AddImage(button.Owner(), "Icon", Ui::At({0, lift}, Vector2(height * share)), Icon(icon));
    return button;
}

} // namespace

Ui::Sprite Icon(const std::string& name) {
    return Ui::Sprite::Load("Icons/" + name);
}

Ui::Sprite Raised(const Tone& tone, float height, float radius) {
    // The border is on the left and right only, so the sprite stretches in width. It has to be
    // shown at the height it was drawn for, or lip and shadow would be distorted.
    return RaisedDrawing(tone, {2 * radius + kMiddle, height}, radius, kLine).ToSprite({radius, 0});
}

Ui::Sprite Rounded(float radius) {
    // Has a border on all four sides, so it can stretch both ways. A radius of 20 makes a picture
    // of 56 by 56.
    return Drawing(Vector2(2 * radius + kMiddle)).Plate(0, 0, 0, radius, kWhite).ToSprite(Vector2(radius));
}

Ui::TextStyle Outlined(float size) {
    // At size 100 the outline is 8 wide and the drop 3.5. The constant 1.5 keeps outlines visible
    // on small text.
    return {.size = size, .outline = 1.5f + size * 0.065f, .outlineColor = kNavy, .drop = size * 0.035f};
}

Ui::Label& AddLabel(Node& parent, std::string name, const Ui::Placement& placement, std::string text,
                    float size, Color color) {
    return Ui::AddLabel(parent, std::move(name), placement, std::move(text), Outlined(size), color);
}

Ui::Label& AddBodyText(Node& parent, std::string name, const Ui::Placement& placement, std::string text,
                       float size, Color color) {
    // Unlike `AddLabel`, this wraps its lines and sets no outline.
    return Ui::AddLabel(parent, std::move(name), placement, std::move(text), {.size = size, .wrap = true},
                        color);
}

Ui::Image& AddIcon(Node& parent, const std::string& icon, const Ui::Placement& placement) {
    return Ui::AddImage(parent, icon, placement, Icon(icon));
}

Ui::Button& AddButton(Node& parent, std::string name, const Ui::Placement& placement, const Tone& tone,
                      std::string caption, const std::string& icon) {
    const float height = HeightOf(placement);
    const float textSize = height * 0.41f;
    Ui::Button& button =
        Ui::AddButton(parent, std::move(name), placement, Raised(tone, height, height * 0.29f));
    // Captions go into this inner rectangle, which leaves out lip and shadow, so they are centred
    // on what looks like the button's surface.
    Node& face = Ui::AddRect(button.Owner(), "Face", FaceOf(height, height * 0.18f)).Owner();
    if (icon.empty()) {
        AddLabel(face, kCaption, Ui::Stretch(), std::move(caption), textSize);
        return button;
    }
    const float iconSize = height * 0.52f;
    // The left margin of 1.1 icons pushes the centred text to the right by about half the room
    // that icon and gap take, so the pair as a whole ends up near the middle.
    auto& label =
        Ui::AddRect(face, kCaption, Ui::Stretch(iconSize * 1.1f, 0, 0, 0)).Owner().Add<IconAndCaption>();
    label.style = Outlined(textSize);
    label.SetText(std::move(caption));
    // Added after the caption, because `IconAndCaption` moves the icon while it paints and relies
    // on the icon being drawn later.
    label.icon = Ui::AddImage(face, "Icon", Ui::At({}, Vector2(iconSize)), Icon(icon)).Rect();
    return button;
}

Ui::Button& AddIconButton(Node& parent, std::string name, const Ui::Placement& placement, const Tone& tone,
                          const std::string& icon) {
    const float height = HeightOf(placement);
    return WithIcon(Ui::AddButton(parent, std::move(name), placement, Raised(tone, height, height * 0.27f)),
                    height, icon, 0.62f);
}

Ui::Button& AddRoundButton(Node& parent, std::string name, const Ui::Placement& placement, const Tone& tone,
                           const std::string& icon) {
    const float height = HeightOf(placement);
    return WithIcon(Ui::AddButton(parent, std::move(name), placement, Disc(tone, Vector2(height))), height,
                    icon, 0.54f);
}

Ui::Button& AddCloseButton(Node& panel, std::string name) {
    // The disc is smaller than the area that takes the tap.
    constexpr float kDisc = 120;
    Ui::Button& button =
        Ui::AddButton(panel, std::move(name), Ui::At(Ui::Anchor::kTopRight, {-22, -12}, Vector2(kTouchSize)));
    Ui::AddImage(button.Owner(), "Disc", Ui::At({}, Vector2(kDisc)), Disc(Palette::kRedTone, Vector2(kDisc)));
    // Passes the disc's height and not the button's, as the icon has to fit the picture that is
    // shown.
    return WithIcon(button, kDisc, "close", 0.52f);
}

Ui::Label& CaptionOf(const Component& piece) {
    // The result is a reference, so the piece must have a label beneath it. A button made by
    // `AddIconButton` has none.
    return *Ref<Ui::Label>(piece.Owner().GetInChildren<Ui::Label>(true));
}

Ui::Image& AddPanel(Node& parent, std::string name, const Ui::Placement& placement, const Tone& tone) {
    constexpr float kShadow = 14;
    // Lip and shadow count towards the vertical border, 64 + 22 + 14 = 100, so they keep their
    // thickness however tall the panel gets.
    const Vector2 border{kPanelRadius, kPanelRadius + kPanelLip + kShadow};
    const Ui::Sprite sprite =
        Drawing(2.f * border + kMiddle)
            .Plate(0, kShadow, 0, kPanelRadius, Faded(kNavy, 0.35f))
            .Plate(0, 0, kShadow, kPanelRadius, kNavy)
            .Plate(kLine, kLine, kShadow + kLine, kPanelRadius - kLine, tone.lip)
            .Plate(kLine, kLine, kShadow + kLine + kPanelLip, kPanelRadius - kLine, tone.bottom)
            .ToSprite(border);
    Ui::Image& panel = Ui::AddImage(parent, std::move(name), placement, sprite);
    panel.raycastTarget = true;
    return panel;
}

Ui::Image& AddWell(Node& parent, std::string name, const Ui::Placement& placement, Color color) {
    constexpr float kRadius = 40, kShade = 9;
    const Vector2 border{kRadius, kRadius + kShade};
    // The darker plate shows only as a strip 9 high below the top outline, which makes the surface
    // look sunken.
    return Ui::AddImage(parent, std::move(name), placement,
                        Drawing(2.f * border + kMiddle)
                            .Plate(0, 0, 0, kRadius, kNavy)
                            .Plate(kLine, kLine, kLine, kRadius - kLine, glm::mix(color, kNavy, 0.16f))
                            .Plate(kLine, kLine + kShade, kLine, kRadius - kLine, color)
                            .ToSprite(border));
}

Ui::Image& AddRibbon(Node& parent, std::string name, const Ui::Placement& placement, const Tone& tone,
                     std::string caption) {
    const float height = HeightOf(placement);
    Ui::Image& ribbon =
        Ui::AddImage(parent, std::move(name), placement, Raised(tone, height, height * 0.32f));
    // The caption is laid over the face alone, as on a button.
    AddLabel(ribbon.Owner(), kCaption, FaceOf(height, height * 0.25f), std::move(caption), height * 0.47f);
    return ribbon;
}

Ui::Image& AddTitle(Node& panel, const Tone& tone, std::string caption) {
    // Anchored to both top corners, so the width follows the panel less 200: a panel of 900 gets a
    // title of 700. The fixed 156 is the height that `AddRibbon` reads.
    const Ui::Placement across{
        Ui::Anchor::kTopLeft, Ui::Anchor::kTopRight, Ui::Anchor::kCenter, {0, -8}, {-200, 156}};
    return AddRibbon(panel, "Title", across, tone, std::move(caption));
}

Ui::Image& AddPill(Node& parent, std::string name, const Ui::Placement& placement, const std::string& icon,
                   std::string caption) {
    const float height = HeightOf(placement);
    Ui::Image& pill = Ui::AddImage(parent, std::move(name), placement, Capsule(height, 0, kTrack, kTrack));
    // The caption starts a full height from the left to leave room for the icon, which at 1.2
    // heights sticks out of the pill.
    AddLabel(pill.Owner(), kCaption, Ui::Stretch(height, 0, height * 0.25f, 0), std::move(caption),
             height * 0.55f);
    AddIcon(pill.Owner(), icon, Ui::At(Ui::Anchor::kLeft, {height * 0.38f, 0}, Vector2(height * 1.2f)));
    return pill;
}

Ui::Image& AddBadge(Node& parent, std::string name, const Tone& tone, std::string caption) {
    constexpr float kHeight = 68, kPadding = 34;
    // Starts without a size, because the width is known only once the label can be measured.
    Ui::Image& badge = Ui::AddImage(parent, std::move(name), Ui::At(Ui::Anchor::kTopRight, {-18, -10}, {}),
                                    Capsule(kHeight, kLine - 1, tone.top, tone.bottom));
    const Ui::Label& label = AddLabel(badge.Owner(), kCaption, Ui::Stretch(8), std::move(caption), 38);
    // A short caption gives a circle of 68; one that is 60 wide gives 60 + 34 = 94.
    badge.Rect().SetSizeDelta({std::max(kHeight, label.PreferredSize().x + kPadding), kHeight});
    return badge;
}

ProgressBar AddProgressBar(Node& parent, std::string name, const Ui::Placement& placement, const Tone& tone) {
    const float height = HeightOf(placement);
    Ui::Image& track =
        Ui::AddImage(parent, std::move(name), placement, Capsule(height, kLine, kTrack, Rgb(0x525d88)));
    // Inset by the outline and drawn lower by twice as much, so a track of 60 holds a fill of 48
    // with fully round ends.
    Ui::Image& fill = Ui::AddImage(track.Owner(), "Fill", Ui::Stretch(kLine),
                                   Capsule(height - 2 * kLine, 0, tone.top, tone.bottom));
    fill.fill = Ui::Image::Fill::Growing;
    // Added after the fill, so that the text lies on top of it.
    AddLabel(track.Owner(), kCaption, Ui::Stretch(), "", height * 0.56f);
    return {track, fill};
}

Toggle AddToggle(Node& parent, std::string name, const Ui::Placement& placement) {
    const float height = HeightOf(placement);
    const auto track = [&](const Tone& tone) {
        // Swapping top and bottom shades the track as a hollow. The margins leave it 0.6 of the
        // height, so the disc of 0.76 stands out above and below.
        return Capsule(height, kLine, tone.bottom, tone.top, height * 0.2f);
    };
    const Ui::Sprite on = track(Palette::kGreenTone);
    Ui::Button& button = Ui::AddButton(parent, std::move(name), placement, on);
    // A bare rectangle to be moved as a whole; the disc is its child and keeps its own small
    // offset.
    Ui::RectTransform& knob = Ui::AddRect(button.Owner(), "Knob", Ui::At({}, Vector2(height * 0.68f)));
    const Vector2 disc(height * 0.76f);
    Ui::AddImage(knob.Owner(), "Disc", Ui::At({0, -2}, disc),
                 Disc({kWhite, Palette::kCream, Palette::kCreamTone.lip}, disc));
    // The button starts with the `on` picture. Both pictures and the knob go to the caller, as
    // nothing here switches them.
    return {button, knob, on, track(Palette::kGreyTone)};
}

Ui::TextField& AddTextField(Node& parent, std::string name, const Ui::Placement& placement,
                            std::string placeholder) {
    Ui::Image& well = AddWell(parent, std::move(name), placement, kWhite);
    well.raycastTarget = true;
    Node& node = well.Owner();
    const Ui::TextStyle style{.size = HeightOf(placement) * 0.38f, .alignment = Ui::Anchor::kLeft};
    // The margin at the top moves the text down a little, because the well's shade takes up the
    // upper edge. Placeholder and text share this area and the style, so they line up.
    const Ui::Placement inside = Ui::Stretch(36, 0, 36, kLine);
    auto& field = node.Add<Ui::TextField>();
    field.placeholder =
        Ui::AddLabel(node, "Placeholder", inside, std::move(placeholder), style, Palette::kMuted);
    field.label = Ui::AddLabel(node, "Text", inside, "", style, kNavy);
    field.caret = Ui::AddImage(node, "Caret", Ui::At({}, {5, style.size}), {}, Palette::kBlue);
    // Comes after placeholder, label and caret are set, so the field starts out empty with its
    // parts in place.
    field.SetText("");
    return field;
}

} // namespace Art::Skin
