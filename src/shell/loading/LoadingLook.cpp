/*
 * Builds the backdrop, logo and loading bar from rectangles, images and labels, and wires the
 * parts of the bar together. The backdrop and the logo each carry a group of trimmings that copies
 * the alpha of its image at the end of every frame. A caller therefore fades only the returned
 * image, and clouds, skyline or name go along.
 */
#include "shell/loading/LoadingLook.h"

#include "engine/host/Runtime.h"
#include "engine/ui/Canvas.h"
#include "widgets/Controls.h"

namespace Zor::LoadingLook {
namespace {

using namespace Ui::Anchor;
using Ui::At;

constexpr Color kSky = Rgb(0x5fbcff);
constexpr Vector2 kTownSize{1080, 1000};

/// Fades its node with an image that is not part of it.
class FadeWith : public Component {
public:
    explicit FadeWith(Ui::Image& image) : image(image) {}

private:
    // Tweens run after `Update`, where this would lag a frame behind.
    void Awake() override {
        // Looks up the group on its own node each time, so a CanvasGroup must be there;
        // AddTrimmings adds it first.
        Runtime::FrameEnded().Connect(*this,
                                      [this] { Owner().Get<Ui::CanvasGroup>()->alpha = image->color.a; });
    }

    Ref<Ui::Image> image;
};

Node& AddTrimmings(Ui::Image& image) {
    Node& group = Ui::AddRect(image.Owner(), "Trimmings").Owner();
    group.Add<Ui::CanvasGroup>();
    group.Add<FadeWith>(image);
    return group;
}

} // namespace

Ui::Image& AddBackdrop(Node& parent) {
    Ui::Image& sky = Ui::AddBlocker(parent, "Backdrop", kSky);
    Node& trimmings = AddTrimmings(sky);
    // Anchored to both bottom corners with a fixed height, so it spans the width of any screen.
    // The aspect is given up for that.
    Ui::AddImage(trimmings, "Town", {kBottomLeft, kBottomRight, kBottom, {}, {0, kTownSize.y}},
                 Ui::Sprite::Load("Loading/town"))
        .preserveAspect = false;
    const Ui::Sprite cloud = Ui::Sprite::Load("Loading/cloud");
    // Both clouds use one picture, and their rectangles have nearly the same proportions: 380 /
    // 170 and 300 / 134 are each about 2.24.
    Ui::AddImage(trimmings, "Cloud", At(kTopLeft, {170, -190}, {380, 170}), cloud);
    Ui::AddImage(trimmings, "Cloud", At(kTopRight, {-110, -360}, {300, 134}), cloud);
    return sky;
}

Ui::Image& AddLogo(Node& parent) {
    Ui::Image& logo = Ui::AddImage(parent, "Logo", At({0.5f, 0.72f}, {}, {520, 312}), Skin::Icon("car"));
    // Placed in the trimmings rather than on the logo itself, so that the name takes on the logo's
    // alpha.
    Skin::AddLabel(AddTrimmings(logo), "Name", At({0, -270}, {960, 260}), "Parkora", 210, Palette::kGold);
    return logo;
}

LoadingProgressBar& AddBar(Node& parent) {
    const Skin::ProgressBar look =
        Skin::AddProgressBar(parent, "LoadingBar", At(kBottom, {0, 330}, {800, 64}));
    Node& node = look.track.Owner();
    auto& bar = node.Add<LoadingProgressBar>();
    bar.progressFill = look.fill;
    look.fill.fillAmount = 0;

    // A child of the fill, of no size and anchored at its left edge, so its x position equals the
    // length filled so far. At half of a fill 800 wide it stands at 400.
    bar.handerTf = Ui::AddRect(look.fill.Owner(), "Handle", At(kLeft, {}, {}));
    bar.handlerIcon = Skin::AddIcon(bar.handerTf->Owner(), "car", At({0, 76}, {160, 96}));

    Ui::Label& caption = Skin::AddLabel(node, "LoadingText", At({40, -190}, {340, 80}), "", 58);
    // From the left, so that the word stands still as the dots come and go.
    caption.style.alignment = kLeft;
    // Sits on the caption's own node, so hiding the text switches off the caption and not the bar.
    bar.loadingText = caption.Owner().Add<LoadingText>();
    bar.loadingText->text = caption;
    return bar;
}

} // namespace Zor::LoadingLook
